/*
 * Strolls around `engine::kZero` and attacks between strolls. The attack state aims, plays the
 * animation for `m_AttackID` and ends on a timer, while the shots come from the two registered
 * events. Leaving the state reloads everything and looks up the next ID.
 */
#include "enemies/minibosses/MiniBoss13.h"

namespace game {
namespace {

constexpr float kAimTime = 0.5f;
constexpr float kAttackTime = 2.5f;
// Indexed by the attack just made, so from 0 the order is 0, 2, 1, 3 and then 0 again.
constexpr int kFollowingAttack[] = {2, 3, 1, 0};
constexpr Stroll kStroll{.radius = 6, .minDistance = 4, .time = 0.5f, .arrival = 0.2f};

}  // namespace

void MiniBoss13::Describe(Fields<MiniBoss13>& fields) {
    fields.Inherit<Boss>();
    fields.Operation("Event_Fire1", &MiniBoss13::Event_Fire1);
    fields.Operation("Event_Fire2", &MiniBoss13::Event_Fire2);
}

void MiniBoss13::OnRandomMoveStart() { StartStrollAround(engine::kZero, kStroll); }

void MiniBoss13::OnRandomMoveExecute() {
    if (!HasArrived(kStroll.arrival)) {
        Slide();
        TurnToward(m_TargetingPos);
    } else if (HasRested(kStroll.arrival)) {
        ChangeState(IsReadyAttack(0) ? EnemyAttackState : EnemyMoveRandomState);
    }
}

void MiniBoss13::OnAttackStart() {
    StartTimedAttack(kAttackTime);
    m_TurningTime = kAimTime;
}

void MiniBoss13::OnAttackExecute() {
    if (IsStillAiming()) return;
    // Attack 0 keeps the direction it aimed in; the others go on following the hero.
    if (m_AttackID != 0) FaceHero();
    if (TimedAttack(m_AttackID > 1 ? "IsFire2" : "IsFire1")) ChangeState(EnemyMoveRandomState);
}

void MiniBoss13::OnAttackExit() {
    ReloadAll();
    m_AttackID = kFollowingAttack[m_AttackID];
}

void MiniBoss13::Event_Fire2() {
    Fire(2);
    Fire(3);
}

}  // namespace game
