/*
 * Turns towards the hero until the next pair is ready, then attacks; a routine fires the pair
 * shortly after the trigger while the attack state waits out its time.
 */
#include "enemies/regular/turrets/Enemy28.h"

namespace game {
namespace {

constexpr float kIdleTurnSpeed = 150;
constexpr float kAttackTime = 1.5f;
constexpr float kVolleyDelay = 0.2f;

}  // namespace

void Enemy28::OnControlExecute() {
    FaceHero(kIdleTurnSpeed);
    if (IsReadyAttack(m_AttackID) && IsPlayerInRangeAttack(0)) ChangeState(EnemyAttackState);
}

void Enemy28::OnAttackStart() {
    StartTimedAttack(kAttackTime);
    StartTurning(GetTargetPlayer());
}

void Enemy28::OnAttackExecute() {
    if (IsStillTurning()) return;
    if (BeginAttackOnce()) {
        SetTrigger("IsFire");
        StartRoutine(Event_Fire());
    }
    if (WaitOutAttack()) ChangeState(EnemyControlState);
}

Routine Enemy28::Event_Fire() {
    co_await engine::Seconds(kVolleyDelay);
    Fire(m_AttackID);
    Fire(m_AttackID + 1);
    // Swaps the pairs: 2 - 0 = 2 and 2 - 2 = 0. The reloads below therefore go to the pair that
    // fires next.
    m_AttackID = 2 - m_AttackID;
    Reload(m_AttackID);
    Reload(m_AttackID + 1);
}

void Enemy28::OnDeadStart() {
    Enemy::OnDeadStart();
    // Otherwise a death within the volley delay would still let the shots go.
    StopAllRoutines();
}

}  // namespace game
