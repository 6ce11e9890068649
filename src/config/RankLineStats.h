#pragma once

#include "core/GameEnums.h"

namespace game {

// The stats that an item's rank lines give the hero in a match. The tables give some items lines of other stats too
// (an outfit's critical chance, a weapon's evasion): the item lists them, but they do nothing. The match and the
// hero's sheet both ask here.

constexpr bool IsWeaponRankStat(StatType stat) {
    using enum StatType;
    switch (stat) {
        case ATK:
        case DAMAGE_TO_BOSS:
        case GROUND_DAMAGE:
        case AIR_DAMAGE:
        case RATE_OF_FIRE:
        case PUSH_BACK:
        case PIERCING:
        case RICOCHET_SHOT:
        case BURST_FIRE:
        case DEATH_TOUCH:
        case CRITICAL:
        case CRITICAL_DAMAGE:
        case ICE:
        case FIRE:
        case POISON: return true;
        default: return false;
    }
}

/// For a helmet, armor or wing.
constexpr bool IsOutfitRankStat(StatType stat) {
    using enum StatType;
    switch (stat) {
        case HP:
        case EXTRA_LIFE:
        case ATK:
        case MOVE_SPEED:
        case DAMAGE_TO_BOSS:
        case ALL_DAMAGE_REDUCE:
        case EVADE:
        case SHIELD: return true;
        default: return false;
    }
}

}  // namespace game
