/*
 * Strolls, pauses, and then attacks if the hero is detected and attack 0 is ready, or else strolls
 * again.
 */
#include "enemies/minibosses/MiniBoss14.h"

namespace game {
namespace {

constexpr float kAimTime = 0.5f;
constexpr float kAttackTime = 3;
constexpr Stroll kStroll{.radius = 5, .minDistance = 4, .time = 0.5f};

}  // namespace

void MiniBoss14::OnRandomMoveStart() { StartSlideStroll(kStroll); }

void MiniBoss14::OnRandomMoveExecute() {
    if (PauseStroll())
        ChangeState(IsPlayerInRangeDetect() && IsReadyAttack(0) ? EnemyAttackState : EnemyMoveRandomState);
}

void MiniBoss14::OnAttackStart() {
    Halt();
    StartTimedAttack(kAttackTime);
    // The place is taken once, so a hero who moves during the turn is not followed.
    m_TargetingPos = GetTargetPlayer();
    m_TurningTime = kAimTime;
}

void MiniBoss14::OnAttackExecute() {
    if (!IsStillTurning() && TimedAttack(m_AttackID == 0 ? "IsAttack1" : "IsAttack2")) ChangeState(EnemyControlState);
}

}  // namespace game
