/*
 * Exchanges player records and rankings with the game server. Each Request overload encodes its
 * request and passes it to Exchange, which picks and checks the address, sends the body and
 * decodes the reply. From there the path leads to an OnComplete method and the caller's callback,
 * or to OnError when sending or decoding fails.
 */
#include "services/ServerConnector.h"

#include "engine/app/Settings.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "engine/net/Http.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"
#include "profile/ProfileManager.h"
#include "services/ServerWire.h"

namespace game {
namespace {

using namespace PelmarClient;

constexpr char kPath[] = "/api1/igw/pack";
constexpr char kTestServerKey[] = "ServerTest";
// The server's rank text for a banned account. A signed-in player's profile keeps it as text,
// while ranking callbacks get -1.
constexpr char kBannedRank[] = "--";

/// Whether nobody on the way can read what is sent there.
bool IsPrivate(std::string_view url) {
    constexpr std::string_view kPlain = "http://";
    if (!url.starts_with(kPlain)) return url.starts_with("https://");
    url.remove_prefix(kPlain.size());
    const std::string_view authority = url.substr(0, url.find('/'));
    for (const std::string_view host : {"127.0.0.1", "localhost", "[::1]"}) {
        if (!authority.starts_with(host)) continue;
        const std::string_view port = authority.substr(host.size());
        // After the host only a port may follow: localhost:8080 leaves :8080 and passes, while a
        // longer name that merely begins with localhost leaves other text and is refused.
        return port.empty() || (port.front() == ':' && engine::ParseInt(port.substr(1)));
    }
    return false;
}

void KeepOwnRank(const std::string& rank) {
    PlayerProfile& profile = ProfileManager::MyProfile();
    // A signed-out player gets 0 whatever the server says, and so does anyone with an empty rank.
    profile.plrRank = rank.empty() || profile.fbid == PlayerProfile::kSignedOutID ? "0" : rank;
    if (rank == kBannedRank) {
        Log::Info("This account has banned because of hack");
    } else if (!rank.empty()) {
        Log::Info("Rank user is : {}", rank);
    }
}

}  // namespace

void ServerConnector::WhenCreated() {
    // Read once, so a later change of the setting does not reach this component. The test and the
    // production address start out equal.
    testUrl = engine::Use<engine::Settings>().gameServer + kPath;
    prodUrls = {testUrl};
}

template <class Reply>
void ServerConnector::Exchange(std::string body, std::function<void(const std::optional<Reply>&)> handle) {
    const std::string& url = engine::Prefs::GetInt(kTestServerKey, 0) == 1 ? testUrl : prodUrls[urlIdx];
    // Checked before the request is built, so the body is not sent to a refused address.
    if (!IsPrivate(url)) return FailSending("the gameServer setting must be HTTPS, or HTTP to this machine");

    // The server wants this content type, although the body is MessagePack.
    engine::HttpRequest request{url, std::move(body), {{"Content-Type", "application/json"}}, timeout};
    engine::Http::Send(*this, std::move(request), [this, handle](const engine::HttpReply& http) {
        if (!http.IsOk()) return FailSending(http.error);
        // An empty body is passed on as nothing and kept from the decoder; each overload decides
        // what it means.
        if (http.body.empty()) return handle(std::nullopt);
        Log::Info("IRequest bytes.Length = {}", http.body.size());
        std::optional<Reply> reply;
        try {
            reply = DecodeReply<Reply>(http.body);
        } catch (const engine::JsonError& error) {
            // A reply that cannot be decoded ends here, without a call to handle.
            return OnError(error.what());
        }
        Log::Info("Request sucess: {}", reply->status);
        handle(reply);
    });
}

void ServerConnector::Request(PushCallback callback, PushPlayerProfileRequest<UserDataObject> request) {
    // An empty reply and a nonzero status both reach the callback, which has to judge them itself.
    Exchange<Response>(EncodeRequest(std::move(request)),
                       [this, callback](const auto& reply) { OnComplete1(callback, reply); });
}

void ServerConnector::Request(PushCallback callback, PushRankingProfileRequest<RankingProfile> request) {
    Exchange<Response>(EncodeRequest(std::move(request)),
                       [this, callback](const auto& reply) { OnComplete1(callback, reply); });
}

void ServerConnector::Request(FetchCallback callback, FetchPlayerProfileRequest request) {
    Exchange<SingleResponse<UserDataObject>>(EncodeRequest(std::move(request)), [this, callback](const auto& reply) {
        // Taken for "no copy yet", either would have a good copy overwritten.
        if (!reply) return OnError("the reply is empty");
        if (reply->status != 0) return OnError(fmt::format("status {}", reply->status));
        // Only a reply with status 0 gets here, so empty data can be taken to mean that the server
        // holds no copy.
        OnComplete3(callback, *reply);
    });
}

void ServerConnector::Request(RankingCallback callback, PullRankingProfileRequest request) {
    Exchange<MultiResponse<RankingProfile>>(EncodeRequest(std::move(request)), [this, callback](const auto& reply) {
        if (!reply) return;
        // Done before the callback, so that it finds the new rank in the profile.
        KeepOwnRank(reply->rank);
        OnComplete2(callback, *reply);
    });
}

void ServerConnector::FailSending(std::string_view error) {
    Log::Error("Error While Sending: {}", error);
    OnError(error);
}

void ServerConnector::OnError(std::string_view error) { Log::Error("OnError {}", error); }

void ServerConnector::OnComplete1(const PushCallback& callback, const std::optional<Response>& data) {
    // The test is needed because calling an empty std::function throws.
    if (callback) callback(data);
}

void ServerConnector::OnComplete2(const RankingCallback& callback, const MultiResponse<RankingProfile>& data) {
    // A rank of 57 arrives as 57, the banned mark as -1, and text that gives no number as 0.
    if (callback) callback(data.records, data.rank == kBannedRank ? -1 : engine::ParseInt(data.rank).value_or(0));
}

void ServerConnector::OnComplete3(const FetchCallback& callback, const SingleResponse<UserDataObject>& data) {
    if (callback) callback(data.data);
}

}  // namespace game
