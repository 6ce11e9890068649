/*
 * Runs to the hero, and once in range either attacks or, while the attack recharges, strolls. The
 * attack leads back to the chase, and the stroll passes the control state to EndStroll.
 */
#include "enemies/regular/chasers/Enemy1.h"

namespace game {
namespace {

constexpr float kShortestAttack = 1;
constexpr float kLongestAttack = 1.5f;
constexpr Stroll kStroll{.radius = 5, .minDistance = 3, .time = 3};

}  // namespace

void Enemy1::OnChaseExecute() {
    if (!IsPlayerInRangeDetect()) return ChangeState(EnemyControlState);
    if (!IsPlayerInRangeAttack(0)) return WalkTo(HeroPosition());
    AIDisableToMove();
    ChangeState(IsReadyAttack(0) ? EnemyAttackState : EnemyMoveRandomState);
}

void Enemy1::OnAttackStart() {
    m_IsMoving = false;
    StartTimedAttack(engine::Random::Range(kShortestAttack, kLongestAttack));
}

void Enemy1::OnAttackExecute() {
    TurnToward(HeroPosition());
    if (BeginAttackOnce()) {
        SetTrigger("IsAttack");
        // Fires in the same frame as the trigger, without waiting for an animation event.
        Fire(0);
    }
    if (WaitOutAttack()) ChangeState(EnemyChaseState);
}

void Enemy1::OnRandomMoveStart() { StartNavmeshStroll(kStroll); }

void Enemy1::OnRandomMoveExecute() {
    if (NavmeshStroll()) EndStroll(EnemyControlState);
}

}  // namespace game
