/*
 * Chases, then makes a dash in phases told apart by timers: turn to the hero, show the warning,
 * slide, rest, and go off on a stroll. It strolls instead of dashing when the attack is recharging
 * or the wall test on the target point succeeds.
 */
#include "enemies/regular/chasers/Enemy6.h"

namespace game {
namespace {

constexpr float kStopDistance = 2;
constexpr float kWarningTime = 0.5f;
constexpr float kDashFactor = 3;
constexpr float kRestTime = 1;
constexpr Stroll kStroll{.radius = 4, .minDistance = 3, .time = 3};

}  // namespace

void Enemy6::Describe(Fields<Enemy6>& fields) {
    fields.Inherit<Enemy>();
    fields("m_WarningAttack", &Enemy6::m_WarningAttack);
}

void Enemy6::OnDeadStart() {
    Enemy::OnDeadStart();
    // Death during the warning would otherwise leave it showing.
    m_WarningAttack->SetActive(false);
}

void Enemy6::OnChaseExecute() {
    if (!IsPlayerInRangeDetect()) return ChangeState(EnemyControlState);
    if (!IsPlayerInRangeAttack(0)) return Pursue(kStopDistance);
    const bool canDash = IsReadyAttack(0) && !IsHitWallTrigger(m_TargetingPos);
    ChangeState(canDash ? EnemyAttackState : EnemyMoveRandomState);
}

void Enemy6::OnAttackStart() {
    Halt();
    // The hero's place is taken once, and no later step of the attack reads it again, so the dash
    // can be sidestepped.
    StartTurning(GetTargetPlayer());
    StartTimedAttack(kRestTime);
    m_BreakingTime = kWarningTime;
}

void Enemy6::OnAttackExecute() {
    if (IsStillTurning()) {
        if (m_TurningTime <= 0) m_WarningAttack->SetActive(true);
        return;
    }
    if (BeginAttackOnce()) SetTrigger("IsAttack");
    // Below 0 the warning is over, and later frames go straight on to the slide.
    if (m_BreakingTime >= 0) {
        if (CountDown(m_BreakingTime)) m_WarningAttack->SetActive(false);
        return;
    }
    m_IsMoving = !HasArrived();
    if (m_IsMoving) return Slide(kDashFactor);
    if (CountDown(m_TrackingTime)) ChangeState(EnemyMoveRandomState);
}

void Enemy6::OnRandomMoveStart() { StartSlideStroll(kStroll); }

void Enemy6::OnRandomMoveExecute() {
    if (SlideStroll()) EndStroll(EnemyChaseState);
}

}  // namespace game
