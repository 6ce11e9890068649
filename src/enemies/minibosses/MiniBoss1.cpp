/*
 * Alternates between a timed attack and a stroll, with the control state choosing between them.
 * The animation event fires the shot, while the attack state only faces the hero and waits out the
 * time.
 */
#include "enemies/minibosses/MiniBoss1.h"

namespace game {
namespace {

constexpr float kScale = 2;
constexpr float kAttackTime = 4;
constexpr Stroll kStroll{.radius = 7, .minDistance = 4, .time = 2.5f, .arrival = 0.5f};

}  // namespace

void MiniBoss1::BattleCry() {
    Boss::BattleCry();
    SetScale(kScale);
    m_AttackID = 0;
}

void MiniBoss1::OnControlExecute() {
    ChangeState(IsPlayerInRangeAttack(0) && IsReadyAttack(m_AttackID) ? EnemyAttackState : EnemyMoveRandomState);
}

void MiniBoss1::OnAttackStart() {
    Halt();
    StartTimedAttack(kAttackTime);
    m_HasFire = false;
}

void MiniBoss1::OnAttackExecute() {
    FaceHero();
    if (!TimedAttack("IsAttack")) return;
    // Goes round the list: with three attacks 0, 1, 2 and then 0 again. The next attack starts a
    // full recharge now.
    m_AttackID = (m_AttackID + 1) % std::ssize(m_EnemyAttackBehaviors);
    Reload(m_AttackID);
    ChangeState(EnemyMoveRandomState);
}

void MiniBoss1::OnRandomMoveStart() {
    StartNavmeshStroll(kStroll);
    StartTurning(m_TargetingPos);
}

void MiniBoss1::OnRandomMoveExecute() {
    if (IsStillTurning()) return;
    Slide();
    // The stroll time starts to run only once the turn is over.
    if (CountDown(m_TrackingTime) || HasArrived(kStroll.arrival)) EndStroll(EnemyControlState);
}

void MiniBoss1::Event_Attack() {
    // Lets one shot through per attack, even if the animation raises the event again.
    if (!std::exchange(m_HasFire, true)) Fire(m_AttackID);
}

}  // namespace game
