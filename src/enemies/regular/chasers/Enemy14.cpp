/*
 * Swaps Enemy1's single blow for either of two, and its navmesh stroll for one that turns first,
 * steers, and stops moving before it ends.
 */
#include "enemies/regular/chasers/Enemy14.h"

namespace game {
namespace {

constexpr Stroll kStroll{.radius = 6, .minDistance = 3};

}  // namespace

void Enemy14::OnAttackExecute() {
    TurnToward(HeroPosition());
    if (EitherTimedAttack()) ChangeState(EnemyChaseState);
}

void Enemy14::OnRandomMoveStart() { StartTurnStroll(kStroll); }

void Enemy14::OnRandomMoveExecute() {
    if (!SteeringTurnStroll()) return;
    m_IsMoving = false;
    EndStroll(EnemyControlState);
}

}  // namespace game
