/*
 * Slides at the hero instead of walking the navmesh, attacks as soon as attack 0 allows, and goes
 * back to the control state after the attack or when the hero is out of detect range.
 */
#include "enemies/regular/chasers/Enemy5.h"

namespace game {
namespace {

constexpr float kHeight = 1;
constexpr float kNear = 1;
constexpr float kShortestAttack = 1.2f;
constexpr float kLongestAttack = 1.5f;

}  // namespace

void Enemy5::BattleCry() {
    SetHeight(kHeight);
    Enemy::BattleCry();
}

void Enemy5::OnChaseExecute() {
    if (!IsPlayerInRangeDetect()) return ChangeState(EnemyControlState);
    if (CanAttack(0)) return ChangeState(EnemyAttackState);
    m_TargetingPos = GetTargetPlayer();
    Slide();
    if (HasArrived(kNear)) return;
    m_IsMoving = true;
    // Not reached within 1 of the target, so it stops turning when close.
    TurnToward(m_TargetingPos);
}

void Enemy5::OnAttackStart() {
    Halt();
    StartTimedAttack(engine::Random::Range(kShortestAttack, kLongestAttack));
}

void Enemy5::OnAttackExecute() {
    FaceHero();
    if (TimedAttack("IsAttack")) ChangeState(EnemyControlState);
}

}  // namespace game
