/*
 * Aims for half a second at the place where the hero stood when the attack began, then plays a
 * timed attack and returns to control.
 */
#include "enemies/regular/gunners/Enemy24.h"

namespace game {
namespace {

constexpr float kAimTime = 0.5f;
constexpr float kAttackTime = 2;
constexpr Stroll kStroll{.radius = 5, .minDistance = 4, .time = 0.5f};

}  // namespace

void Enemy24::OnAttackStart() {
    Halt();
    m_TargetingPos = GetTargetPlayer();
    m_TurningTime = kAimTime;
    StartTimedAttack(kAttackTime);
}

void Enemy24::OnAttackExecute() {
    // While the turn lasts, && stops here and the attack is not polled.
    if (!IsStillTurning() && EitherTimedAttack()) ChangeState(EnemyControlState);
}

void Enemy24::OnRandomMoveStart() { StartSlideStroll(kStroll); }

void Enemy24::OnRandomMoveExecute() {
    if (PauseStroll()) ChangeState(IsPlayerInRangeDetect() ? EnemyChaseState : EnemyMoveRandomState);
}

}  // namespace game
