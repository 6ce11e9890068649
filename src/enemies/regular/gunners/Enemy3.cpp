/*
 * Turns to a hero position read once, attacks when the turn is over, then strolls.
 */
#include "enemies/regular/gunners/Enemy3.h"

namespace game {
namespace {

constexpr float kAttackTime = 1.5f;

}  // namespace

void Enemy3::OnAttackStart() {
    AIDisableToMove();
    StartTurning(HeroPosition());
    StartTimedAttack(kAttackTime);
}

void Enemy3::OnAttackExecute() {
    if (!IsStillTurning() && TimedAttack("IsAttack")) ChangeState(EnemyMoveRandomState);
}

void Enemy3::OnRandomMoveStart() {
    Gunner::OnRandomMoveStart();
    // Comes after the base call, so it overrides what the stroll's start sets.
    m_IsMoving = false;
}

}  // namespace game
