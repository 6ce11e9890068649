#pragma once

#include "services/ServerConnector.h"

namespace game {

/// Carries the profile and the leaderboard record to the game server.
class SynchronizeManager : public Component {
public:
    static void Describe(Fields<SynchronizeManager>& fields);
    static Ref<SynchronizeManager> Instance() { return m_sInstnace; }

    void PushPlayerProfile(PushCallback callback);
    void FetchPlayerProfile(FetchCallback callback);
    void FindPlayerProfileByID(FetchCallback callback, std::string id);
    /// Does nothing for a player who has never signed in.
    void PushRanking();
    void FetchRankingProfile(RankingCallback callback, std::string code, bool global, RankType type);

private:
    static constexpr int size = 50;  ///< Of a leaderboard.

    void WhenCreated() override;

    static inline Ref<SynchronizeManager> m_sInstnace;

    Ref<ServerConnector> connector;
};

}  // namespace game
