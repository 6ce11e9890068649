#pragma once

#include "engine/base/Enum.h"

/// The ways to play a match. The numbers are written in saves: never renumber them.
namespace game {

enum class GameMode { CAMPAIGN = 0, ENDLESS = 1, BOSS = 2 };

enum class LevelDifficulty { NORMAL = 0, HARD = 1, CRAZY = 2 };

/// The difficulty of the endless and the boss mode.
enum class EndlessDifficulty { NORMAL = 0, HEROIC = 1 };

}  // namespace game
