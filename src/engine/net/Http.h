#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url;                  ///< Only http and https; certificates are verified.
    std::optional<std::string> body;  ///< With one the request is a POST, without one a GET.
    HttpHeaders headers;
    float timeout = 0;  ///< Real seconds for the whole exchange; 0 sets no limit.
    size_t maxReplyBytes = 16 << 20;
};

struct HttpReply {
    int status = 0;     ///< 0 when no whole reply came.
    std::string error;  ///< Why not, or the error status; empty on success.
    std::string body;
    HttpHeaders headers;

    bool IsOk() const { return error.empty(); }
    bool IsNetworkError() const { return status == 0; }
    /// The name's case does not matter. Empty when absent.
    std::string Header(std::string_view name) const;
};

using HttpCallback = std::function<void(const HttpReply&)>;

class Http {
public:
    /// Returns at once. The callback runs at the start of a later tick, on failure too, unless its owner (a
    /// component, say) is gone by then. A test answers requests through `Use<HttpClient>().AnswerWith`.
    static void Send(Owner owner, HttpRequest request, HttpCallback callback);
};

}  // namespace engine
