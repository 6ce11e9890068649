#pragma once

#include <functional>

#include "core/Engine.h"
#include "services/ServerRecords.h"

namespace game {

using PushCallback = std::function<void(const std::optional<PelmarClient::Response>&)>;
/// Gets nothing when the server holds no copy.
using FetchCallback = std::function<void(const std::optional<UserDataObject>&)>;
/// The rank is -1 for a banned account, and 0 when the server gives none.
using RankingCallback = std::function<void(const std::vector<RankingProfile>& records, int selfRank)>;

/// The game server's client. Each request returns at once and ends in its callback, which may be empty, or else in a
/// logged error. The user id is all that the server asks for, so no record is ever logged.
class ServerConnector : public Component {
public:
    void Request(PushCallback callback, PelmarClient::PushPlayerProfileRequest<UserDataObject> request);
    void Request(PushCallback callback, PelmarClient::PushRankingProfileRequest<RankingProfile> request);
    void Request(FetchCallback callback, PelmarClient::FetchPlayerProfileRequest request);
    void Request(RankingCallback callback, PelmarClient::PullRankingProfileRequest request);

protected:
    virtual void OnError(std::string_view error);
    virtual void OnComplete1(const PushCallback& callback, const std::optional<PelmarClient::Response>& data);
    virtual void OnComplete2(const RankingCallback& callback, const PelmarClient::MultiResponse<RankingProfile>& data);
    virtual void OnComplete3(const FetchCallback& callback, const PelmarClient::SingleResponse<UserDataObject>& data);

private:
    static constexpr int timeout = 5;  ///< Seconds.

    void WhenCreated() override;
    /// `handle` gets nothing for an empty reply.
    template <class Reply>
    void Exchange(std::string body, std::function<void(const std::optional<Reply>&)> handle);
    void FailSending(std::string_view error);

    std::string testUrl;
    std::vector<std::string> prodUrls;
    int urlIdx = 0;
};

}  // namespace game
