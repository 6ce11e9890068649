/*
 * Waits in the control state for the attack it has drawn, then turns to the hero, triggers the
 * animation and waits out the time of that attack.
 */
#include "enemies/regular/turrets/Enemy13.h"

namespace game {
namespace {

constexpr float kAttackTimes[] = {2, 4};

}  // namespace

void Enemy13::OnControlStart() {
    Enemy::OnControlStart();
    Halt();
    // Drawn before the wait, because readiness is checked for this very attack. It must be 0 or 1
    // to index kAttackTimes.
    m_AttackType = engine::Random::Range(0, 2);
}

void Enemy13::OnControlExecute() {
    if (IsPlayerInRangeAttack(0) && IsReadyAttack(m_AttackType)) ChangeState(EnemyAttackState);
}

void Enemy13::OnAttackStart() {
    StartTimedAttack(kAttackTimes[m_AttackType]);
    StartTurning(GetTargetPlayer());
}

void Enemy13::OnAttackExecute() {
    if (IsStillTurning()) return;
    if (BeginAttackOnce()) RunAttackAnimation();
    if (WaitOutAttack()) ChangeState(EnemyControlState);
}

void Enemy13::RunAttackAnimation() { SetTrigger(m_AttackType == 1 ? "IsFire2" : "IsFire1"); }

}  // namespace game
