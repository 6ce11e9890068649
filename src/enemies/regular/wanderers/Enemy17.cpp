/*
 * Idles until the hero is within 15, then alternates strolls with either an attack or a cast. Both
 * raise attackCount, and the count at the end of a stroll decides which comes next.
 */
#include "enemies/regular/wanderers/Enemy17.h"

namespace game {
namespace {

constexpr float kWakeDistance = 15;
constexpr int kActionsPerCycle = 3;
constexpr float kAimTime = 0.4f;
constexpr float kAttackTime = 1.5f;
constexpr float kGatherTime = 1;
constexpr float kCastTime = 1;
constexpr Stroll kStroll{.radius = 5, .minDistance = 3, .time = 3};

}  // namespace

void Enemy17::Describe(Fields<Enemy17>& fields) {
    fields.Inherit<Enemy>();
    fields("HealArea", &Enemy17::HealArea);
}

void Enemy17::Dead() {
    Enemy::Dead();
    // A death in mid-cast never reaches the step of OnHealingExecute that switches the area off.
    HealArea->SetActive(false);
}

void Enemy17::OnIdleExecute() {
    if (GetDistanceToTarget(HeroPosition()) <= kWakeDistance) ChangeState(EnemyMoveRandomState);
}

void Enemy17::OnRandomMoveStart() { StartNavmeshStroll(kStroll); }

void Enemy17::OnRandomMoveExecute() {
    // From 0 the count gives a cast, at 1 and 2 an attack, and at 3 a cast again.
    if (NavmeshStroll()) EndStroll(attackCount % kActionsPerCycle == 0 ? EnemyHealingState : EnemyAttackState);
}

void Enemy17::OnAttackStart() {
    m_TurningTime = kAimTime;
    StartTimedAttack(kAttackTime);
    ++attackCount;
}

void Enemy17::OnAttackExecute() {
    // Taken anew in each frame, so that the aim follows a moving hero.
    m_TargetingPos = GetTargetPlayer();
    if (IsStillTurning()) return;
    if (BeginAttackOnce()) {
        SetTrigger("IsAttack");
        Fire(0);
    }
    if (WaitOutAttack()) ChangeState(EnemyMoveRandomState);
}

void Enemy17::OnHealingStart() {
    AIDisableToMove();
    m_BreakingTime = kGatherTime;
    m_CastingTime = kCastTime;
    ++attackCount;
}

void Enemy17::OnHealingExecute() {
    if (!CountDown(m_BreakingTime)) return;
    SetTrigger("IsAttack");
    const bool isOver = CountDown(m_CastingTime);
    // The area is on while the cast time runs and goes off in the same call that leaves the state.
    HealArea->SetActive(!isOver);
    if (isOver) ChangeState(EnemyMoveRandomState);
}

}  // namespace game
