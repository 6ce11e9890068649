#pragma once

#include "core/Singleton.h"

namespace game {

/// Carries the profile and the leaderboard record to the game server.
class SynchronizeManager : public Singleton<SynchronizeManager> {
public:
    void PushRanking() {}  // TODO(#18)
};

}  // namespace game
