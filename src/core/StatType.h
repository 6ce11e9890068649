#pragma once

#include "engine/base/Enum.h"

/// The numbers are written in saves and tables: never renumber them.
namespace game {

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

}  // namespace game
