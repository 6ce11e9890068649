/*
 * Waits in idle until the hero is in detect range, then chases with no test for losing sight. In
 * range of attack 0 it attacks if ready and strolls if not; the attack returns to idle, the stroll
 * to the chase.
 */
#include "enemies/regular/chasers/Enemy29.h"

namespace game {
namespace {

constexpr float kAttackTime = 1;
constexpr Stroll kStroll{.radius = 5, .minDistance = 3, .time = 3};

}  // namespace

void Enemy29::Describe(Fields<Enemy29>& fields) {
    fields.Inherit<Enemy>();
    fields.Operation("Event_Fire1", &Enemy29::Event_Fire1);
}

void Enemy29::OnIdleExecute() {
    if (IsPlayerInRangeDetect()) ChangeState(EnemyChaseState);
}

void Enemy29::OnChaseExecute() {
    WalkTo(GetTargetPlayer());
    if (IsPlayerInRangeAttack(0)) ChangeState(IsReadyAttack(0) ? EnemyAttackState : EnemyMoveRandomState);
}

void Enemy29::OnAttackStart() {
    Halt();
    StartTimedAttack(kAttackTime);
}

void Enemy29::OnAttackExecute() {
    TurnToward(HeroPosition());
    if (TimedAttack("IsFire")) ChangeState(EnemyIdleState);
}

void Enemy29::OnRandomMoveStart() { StartNavmeshStroll(kStroll); }

void Enemy29::OnRandomMoveExecute() {
    if (NavmeshStroll()) EndStroll(EnemyChaseState);
}

void Enemy29::Event_Fire1() {
    // The chase tested readiness for attack 0 alone, but both fire.
    Fire(0);
    Fire(1);
}

}  // namespace game
