/*
 * Passes requests on to the current HttpClient service and looks up headers in replies.
 */
#include "engine/net/Http.h"

#include "engine/base/Text.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/World.h"

namespace engine {

// If a header is repeated, the first value is returned.
std::string HttpReply::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (ToLower(key) == ToLower(name)) return value;
    }
    return {};
}

void Http::Send(Owner owner, HttpRequest request, HttpCallback callback) {
    Use<HttpClient>().Send(owner, std::move(request), std::move(callback));
}

}  // namespace engine
