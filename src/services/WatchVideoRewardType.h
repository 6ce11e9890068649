#pragma once

namespace game {

/// What a rewarded video pays for.
enum class WatchVideoRewardType {
    NONE = 0,
    WIN_BOX = 1,
    NORMAL_BOX = 2,
    REVIVE = 3,
    X2_DAILY_GIFT = 4,
    ADS_GEM = 5,
    OUT_OF_ENERGY = 6,
    DAILY_QUEST = 7,
    END_GAME_REWARD = 8,
    ADS_PACKAGE = 9,
};

}  // namespace game
