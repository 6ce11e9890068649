/*
 * Supplies LockingTurret's attack step: a random draw picks the trigger and the matching time, 1.5
 * or 3.5 seconds.
 */
#include "enemies/regular/turrets/Enemy40.h"

namespace game {
namespace {

constexpr float kLongAttackTime = 3.5f;
constexpr float kShortAttackTime = 1.5f;

}  // namespace

void Enemy40::BeginAttack() {
    const bool isShort = engine::Random::Range(0, 2) == 1;
    SetTrigger(isShort ? "IsAttack2" : "IsAttack1");
    m_TrackingTime = isShort ? kShortAttackTime : kLongAttackTime;
}

}  // namespace game
