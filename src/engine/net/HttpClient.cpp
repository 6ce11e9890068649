/*
 * Runs HTTP exchanges through one libcurl multi handle, without blocking, from a poll in the
 * network phase of each tick. Send only queues an exchange, either with a transfer under way or
 * with its reply already set by the responder or a refused address. Poll drops exchanges whose
 * owner is gone, collects finished transfers, then delivers replies, so that callbacks run from
 * there and not from Send.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>

#include "engine/base/Fault.h"
#include "engine/net/HttpTransfer.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Keeps an error that is already set. Otherwise 0 and everything from 300 up count as failures, so
// a redirect that was not followed does too.
void DescribeFailure(HttpReply& reply) {
    if (!reply.error.empty()) return;
    if (reply.status == 0) reply.error = "Cannot connect to the host";
    if (reply.status >= 300) reply.error = fmt::format("HTTP status {}", reply.status);
}

}  // namespace

HttpClient::HttpClient() : m_Multi(nullptr, [](void* multi) { curl_multi_cleanup(multi); }) {
    World::Current().On(Phase::Network, [this] { Poll(); });
}

// Defined here, where HttpTransfer is complete. The exchanges are declared after the multi handle
// and so are destroyed before it, which lets each transfer still detach itself from it.
HttpClient::~HttpClient() = default;

void HttpClient::Send(Owner owner, HttpRequest request, HttpCallback callback) {
    Exchange exchange{owner, std::move(callback)};
    if (m_Responder) {
        exchange.reply = m_Responder(request);
    } else if (!request.url.starts_with("http://") && !request.url.starts_with("https://")) {
        // Also what comes of a path that was added to an empty server address.
        exchange.reply.error = "Cannot connect: the address is not an http or https one";
    } else {
        if (!m_Multi) m_Multi.reset(curl_multi_init());
        exchange.transfer = std::make_unique<HttpTransfer>(m_Multi.get(), std::move(request));
    }
    m_Exchanges.push_back(std::move(exchange));
}

bool HttpClient::IsBusy() const {
    return std::ranges::any_of(m_Exchanges, [](const Exchange& exchange) { return exchange.transfer != nullptr; });
}

void HttpClient::Poll() {
    std::erase_if(m_Exchanges, [](const Exchange& exchange) { return !exchange.owner; });
    if (IsBusy()) CollectFinishedTransfers();

    // By index: a callback may send again, and that request waits for the next tick.
    for (size_t i = 0, count = m_Exchanges.size(); i < count; ++i) {
        // The owner is checked again because an earlier callback in this loop may have destroyed
        // it.
        if (m_Exchanges[i].transfer || !m_Exchanges[i].owner) continue;
        // Moved out of the list first, since a callback that sends again may make the list
        // reallocate.
        Exchange finished = std::exchange(m_Exchanges[i], {});
        DescribeFailure(finished.reply);
        Guard(finished.owner, "a reply", [&] { finished.callback(finished.reply); });
    }
}

// Needs the multi handle. Poll calls this only while a transfer exists, and Send creates the
// handle before the first one.
void HttpClient::CollectFinishedTransfers() {
    int left = 0;
    curl_multi_perform(m_Multi.get(), &left);
    while (const CURLMsg* message = curl_multi_info_read(m_Multi.get(), &left)) {
        const auto exchange = std::ranges::find_if(m_Exchanges, [message](const Exchange& candidate) {
            return candidate.transfer && candidate.transfer->Handle() == message->easy_handle;
        });
        // The reply is read before the reset, which destroys the easy handle that holds the status
        // and headers.
        exchange->reply = exchange->transfer->Finish(message->data.result);
        exchange->transfer.reset();
    }
}

}  // namespace engine
