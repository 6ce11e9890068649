#pragma once

#include "engine/base/Enum.h"

/// What a player can own, which nearly every file names. Their numbers are written in saves and tables: never renumber
/// them. The enumerations that fewer files need have headers of their own: `StatType.h`, `GameModes.h`,
/// `MissionTargets.h` and `TutorialType.h`. A header that only passes these on includes `GameEnums.h`, which declares
/// them without their values, so that a change here rebuilds only the files that name a value.
namespace game {

/// A hero. `ALL` marks a recipe that suits every hero, `NONE` an item that belongs to none.
enum class CharacterType { ALL = -1, NONE = 0, LARZ = 1, HANK = 2, FENRIR = 3, ADA = 4 };

enum class EquipmentType { NONE = -1, WEAPON = 0, HELMET = 1, ARMOR = 2, WING = 3, DRONE = 4, COURIER = 5 };

enum class Rarity { COMMON = 1, RARE = 2, EPIC = 3, LEGEND = 4 };

/// Armour comes before helmet here, unlike in `EquipmentType` and `ItemType`: never convert by number.
enum class RecipeType { Weapon = 0, Armor = 1, Helmet = 2, Wing = 3 };

/// What a reward bundle holds.
enum class ItemType {
    GOLD = 0,
    GEM = 1,
    NORMAL_BOX = 2,
    EPIC_BOX = 3,
    LEGEND_BOX = 4,
    EQUIPMENT = 5,
    X2_ALL = 6,
    WEAPON_RECIPE = 7,
    HELMET_RECIPE = 8,
    ARMOR_RECIPE = 9,
    WING_RECIPE = 10,
    WEAPON = 11,
    HELMET = 12,
    ARMOR = 13,
    WING = 14,
    LEGEND_KEY = 15,
    ITEM_PRIORITY = 16,
    ITEM_HIGH_PRIORITY = 17,
    ENERGY = 18,
    COURIER = 19,
    FOOD = 20,
    GADIUM = 21,
};

enum class BoxType { NORMAL = 0, EPIC = 1, LEGEND = 2, VIDEO = 3 };

}  // namespace game
