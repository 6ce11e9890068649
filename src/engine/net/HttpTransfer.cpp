/*
 * Wraps one libcurl easy handle for the life of one request. The constructor sets the options and
 * attaches the handle to the shared multi handle, whose owner then drives it; Receive gathers the
 * body meanwhile. Once curl reports the end, Finish turns the result into a reply. Curl keeps
 * pointers to this object, its header list and its body, so these must stay in place until the
 * destructor has detached the handle.
 */
#include "engine/net/HttpTransfer.h"

#include <fmt/core.h>

#include <cmath>

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;

}  // namespace

HttpTransfer::HttpTransfer(CURLM* multi, HttpRequest request)
    : m_Multi(multi), m_Handle(curl_easy_init()), m_Request(std::move(request)) {
    SetLimits();
    SetMessage();
    curl_easy_setopt(m_Handle, CURLOPT_WRITEFUNCTION, &HttpTransfer::Receive);
    curl_easy_setopt(m_Handle, CURLOPT_WRITEDATA, this);
    // Attached last, when all options are set.
    curl_multi_add_handle(m_Multi, m_Handle);
}

// The order matters: the handle leaves the multi handle before it is cleaned up, and the header
// list, which curl does not copy, is freed after its last user.
HttpTransfer::~HttpTransfer() {
    curl_multi_remove_handle(m_Multi, m_Handle);
    curl_easy_cleanup(m_Handle);
    curl_slist_free_all(m_Headers);
}

void HttpTransfer::SetLimits() {
    curl_easy_setopt(m_Handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // Curl takes milliseconds: 2.5 seconds become 2500, and 0 means no limit.
    curl_easy_setopt(m_Handle, CURLOPT_TIMEOUT_MS, std::lround(m_Request.timeout * 1000));
    curl_easy_setopt(m_Handle, CURLOPT_NOSIGNAL, 1L);
    // Without this, giving up on a request waits for its name look-up.
    curl_easy_setopt(m_Handle, CURLOPT_QUICK_EXIT, 1L);
    // Parsing the whole bundle of authorities would cost several ticks; their folder is read on demand.
    curl_easy_setopt(m_Handle, CURLOPT_CAINFO, nullptr);
    // A redirected POST would lose its body, and its reply would still look like success.
    curl_easy_setopt(m_Handle, CURLOPT_FOLLOWLOCATION, m_Request.body ? 0L : 1L);
    curl_easy_setopt(m_Handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    // A request that began over https may not be redirected to plain http.
    curl_easy_setopt(m_Handle, CURLOPT_REDIR_PROTOCOLS_STR,
                     m_Request.url.starts_with("https:") ? "https" : "http,https");
}

void HttpTransfer::SetMessage() {
    curl_easy_setopt(m_Handle, CURLOPT_URL, m_Request.url.c_str());
    // A name without a value removes the header that curl would add itself; with it, a larger POST
    // could wait for the server's go-ahead before sending the body.
    m_Headers = curl_slist_append(m_Headers, "Expect:");
    for (const auto& [name, value] : m_Request.headers) {
        m_Headers = curl_slist_append(m_Headers, fmt::format("{}: {}", name, value).c_str());
    }
    curl_easy_setopt(m_Handle, CURLOPT_HTTPHEADER, m_Headers);
    if (!m_Request.body) return;
    // The explicit size lets the body contain zero bytes.
    curl_easy_setopt(m_Handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_Request.body->size()));
    // This makes the request a POST. Curl keeps the pointer without copying, so the body must stay
    // untouched in m_Request.
    curl_easy_setopt(m_Handle, CURLOPT_POSTFIELDS, m_Request.body->data());
}

size_t HttpTransfer::Receive(char* bytes, size_t size, size_t count, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    // Checked before appending, so the body stays within the limit: with 90 of 100 bytes stored,
    // 10 more fit, while 11 abort the transfer.
    if (self.m_Body.size() + size * count > self.m_Request.maxReplyBytes) return CURL_WRITEFUNC_ERROR;
    self.m_Body.append(bytes, size * count);
    return size * count;
}

HttpReply HttpTransfer::Finish(CURLcode result) {
    // Receive refusing a piece ends the transfer with this code, so it is reported as a size
    // problem.
    if (result == CURLE_WRITE_ERROR)
        return {.error = fmt::format("The reply is larger than {} bytes", m_Request.maxReplyBytes)};
    if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};

    long status = 0;
    curl_easy_getinfo(m_Handle, CURLINFO_RESPONSE_CODE, &status);
    // The body is moved out, so Finish is good for one call.
    HttpReply reply{.status = static_cast<int>(status), .body = std::move(m_Body)};
    // After redirects, this selects the headers of the final response.
    constexpr int kLastRequest = -1;
    for (curl_header* header = nullptr;
         (header = curl_easy_nextheader(m_Handle, CURLH_HEADER, kLastRequest, header));) {
        reply.headers.emplace_back(header->name, header->value);
    }
    return reply;
}

}  // namespace engine
