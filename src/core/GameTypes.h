#pragma once

#include "engine/base/Enum.h"

/// The enumerations that the whole game shares. Their numbers are written in saves and tables: never renumber them.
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

/// Everything that equipment, gears and talents can improve.
enum class StatType {
    NONE = 0,
    HP = 1,
    ATK = 2,
    MOVE_SPEED = 3,
    RATE_OF_FIRE = 4,
    PUSH_BACK = 5,
    ICE = 6,
    FIRE = 7,
    DAMAGE_TO_BOSS = 8,
    PIERCING = 9,
    GROUND_DAMAGE = 10,
    AIR_DAMAGE = 11,
    BURST_FIRE = 12,
    POISON = 13,
    DEATH_TOUCH = 14,
    EXPLOSIVE_ROUNDS = 15,
    RICOCHET_SHOT = 16,
    CRITICAL = 17,
    CRITICAL_DAMAGE = 18,
    ALL_DAMAGE_REDUCE = 19,
    IMPACT_DAMAGE_REDUCE = 20,
    BULLET_DAMAGE_REDUCE = 21,
    ALL_DAMAGE = 22,
    EVADE = 23,
    SHIELD = 24,
    EXTRA_LIFE = 25,
    DRONE_ATK = 26,
    DOUBLE_SHOT = 27,
    GOLD_EARN = 28,
    REGEN_SHIELD = 29,
    RICOCHET_DAMAGE = 30,
    CONE_SHOT_DAMAGE = 31,
    DOUBLE_BULLET_DAMAGE = 32,
    DAMAGE_PER_SECOND = 33,
    FOOD_EARN = 34,
    ATTACK_POINT = 35,
    HP_POINT = 36,
    SHIELD_POINT = 37,
    CONE_SHOT = 38,
    FIRE_AURA = 39,
    ICE_AURA = 40,
    POISON_AURA = 41,
};

enum class GameMode { CAMPAIGN = 0, ENDLESS = 1, BOSS = 2 };

enum class LevelDifficulty { NORMAL = 0, HARD = 1, CRAZY = 2 };

/// The difficulty of the endless and the boss mode.
enum class EndlessDifficulty { NORMAL = 0, HEROIC = 1 };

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
