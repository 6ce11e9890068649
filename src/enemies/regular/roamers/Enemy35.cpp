/*
 * Cycles through chase, attack and a short stroll. Losing sight of the hero during a chase brings
 * back the wider stroll.
 */
#include "enemies/regular/roamers/Enemy35.h"

namespace game {
namespace {

constexpr float kRoamRadius = 5;
constexpr float kSidestepRadius = 2.5f;
constexpr float kAttackTime = 2;

}  // namespace

void Enemy35::StrollWithin(float radius) {
    // Set before the state change, because OnRandomMoveStart reads it as the radius.
    RandomMoveDistance = radius;
    ChangeState(EnemyMoveRandomState);
}

void Enemy35::OnControlStart() {
    Enemy::OnControlStart();
    StrollWithin(kRoamRadius);
}

void Enemy35::OnRandomMoveStart() {
    // The minimum of 2 stays below the smaller radius, 2.5, which leaves a band 0.5 wide for the
    // sidestep.
    StartSlideStroll({.radius = RandomMoveDistance, .minDistance = 2, .time = 3, .arrival = 0.15f});
}

void Enemy35::OnRandomMoveExecute() {
    if (SlideStroll()) ChangeState(EnemyChaseState);
}

void Enemy35::OnChaseExecute() { IsPlayerInRangeDetect() ? CloseInAndWait() : StrollWithin(kRoamRadius); }

void Enemy35::OnAttackStart() { AimAndAttack(kAttackTime); }

void Enemy35::OnAttackExecute() {
    if (!IsStillTurning() && EitherTimedAttack()) StrollWithin(kSidestepRadius);
}

}  // namespace game
