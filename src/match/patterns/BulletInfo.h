#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/BigNumber.h"
#include "core/IngameTypes.h"

namespace game {

class Buff;

/// What every bullet of one weapon or one enemy attack carries. Chances and bonuses are percent.
struct BulletInfo {
    BigNumber damage;  ///< Of the source when this was made; bullets take their pattern's damage instead.
    float speed = 0;
    float maxSpeed = 0;
    float minSpeed = 0;
    float accel = 0;
    float piercing = 0;
    float pushBack = 0;
    float ground = 0;
    float flying = 0;
    float boss = 0;
    float deadTouch = 0;
    float ricochet = 0;
    float knockBack = 0;
    float explosiveDamage = 0;
    float criticalChance = 0;
    float criticalDamage = 0;
    int burstFire = 0;
    std::string prefabName;
    std::string endEffectName;
    std::vector<std::shared_ptr<Buff>> buffes;
    IngameType targetType = IngameType::PLAYER;
};

}  // namespace game
