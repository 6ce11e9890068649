/*
 * Runs its attack as a chain of timers: turn, hold, burn, stop. Each step serves the first timer
 * that has not run out.
 */
#include "enemies/regular/roamers/Enemy16.h"

#include "enemies/framework/EnemyAttackBehavior.h"

namespace game {
namespace {

constexpr float kFollowTime = 1;
constexpr float kDelayFireTime = 0.4f;
constexpr float kFireTime = 1.8f;
constexpr Stroll kStroll{.radius = 7, .minDistance = 3, .time = 2.5f};

}  // namespace

void Enemy16::OnRandomMoveStart() { StartSlideStroll(kStroll); }

void Enemy16::OnRandomMoveExecute() {
    if (SlideStroll()) AttackOrStrollOn();
}

void Enemy16::OnAttackStart() {
    AimAndAttack(kFireTime);
    // Adds to the turn time that AimAndAttack has just set, so it must come after that call.
    m_TurningTime += kFollowTime;
    m_BreakingTime = kDelayFireTime;
}

void Enemy16::OnAttackExecute() {
    m_TargetingPos = GetTargetPlayer();
    if (IsStillTurning()) {
        // If the turn alone took 0.3 seconds, the total would be 1.3, and PreAttack would start
        // once 1 second is left.
        if (m_TurningTime <= kFollowTime) Behavior(0).PreAttack();
    } else if (m_BreakingTime >= 0) {
        CountDown(m_BreakingTime);
    } else if (m_TrackingTime >= 0) {
        if (BeginAttackOnce()) Fire(0);
        CountDown(m_TrackingTime);
    } else {
        Behavior(0).StopAttack();
        ChangeState(EnemyMoveRandomState);
    }
}

}  // namespace game
