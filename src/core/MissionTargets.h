#pragma once

#include "engine/base/Enum.h"

/// The numbers are written in saves and tables: never renumber them.
namespace game {

/// A deed that quests and achievements count.
enum class MissionTargetID {
    PASSED_LEVEL = 0,
    KILLED_ENEMY = 1,
    KILLED_BOSS = 2,
    UPGRADED_GUN = 3,
    UPGRADED_HELMET = 4,
    UPGRADED_WING = 5,
    UPGRADED_ARMOR = 6,
    CRAFT_WEAPON = 7,
    CRAFT_HELMET = 8,
    CRAFT_WING = 9,
    CRAFT_ARMOR = 10,
    OPEN_NORMAL_BOX = 11,
    LEVEL_UP_HERO = 12,
    WEAPON_RANK = 13,
    HELMET_RANK = 14,
    ARMOR_RANK = 15,
    WING_RANK = 16,
    OPEN_EPIC_BOX = 17,
    LEVEL_UP_WEAPON = 18,
    LEVEL_UP_HELMET = 19,
    LEVEL_UP_ARMOR = 20,
    LEVEL_UP_WING = 21,
    WATCH_VIDEO = 22,
    ENHANCE_WEAPON = 23,
    ENHANCE_HELMET = 24,
    ENHANCE_ARMOR = 25,
    ENHANCE_WING = 26,
    ENDLESS_PLAY_TIME = 27,
    ENDLESS_HIGHEST_ROUND = 29,
    ENDLESS_PASS_ROUND = 30,
    ENDLESS_KILL_ENEMY = 31,
};

}  // namespace game
