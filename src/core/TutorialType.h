#pragma once

#include "engine/base/Enum.h"

/// The numbers are written in saves: never renumber them.
namespace game {

/// A one-time hint of the guided tutorial.
enum class TutorialType {
    Battle = 0,
    BattleSelectLevel = 1,
    BattleEnter = 2,
    CraftTab = 3,
    CraftRecipe = 4,
    InventoryTab = 5,
    InventoryEquip = 6,
    InventoryFuse = 7,
    InventoryUpgrade = 8,
    FuseSelect = 9,
    FuseStart = 10,
    BoxOpen = 11,
    VIPOpen = 12,
    InventoryPreUpgrade = 13,
    DashBoard = 14,
    InventoryPreEquip = 15,
    FirstOpenVideoBox = 16,
    OpenConvert = 111,
    Convert = 112,
    UnlockSkill = 113,
};

}  // namespace game

template <>
inline constexpr int engine::kEnumBound<game::TutorialType> = 113;
