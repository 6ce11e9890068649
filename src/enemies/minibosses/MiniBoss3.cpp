/*
 * Runs a cycle of stroll, spin, volley, spin and back to the stroll. The chase state is the spin
 * and the attack state the volley. `m_CharseCountTmp` decides what follows a spin, while
 * `m_AttackId` lasts across cycles and chooses the volley.
 */
#include "enemies/minibosses/MiniBoss3.h"

#include "engine/scene/Animator.h"

namespace game {
namespace {

constexpr int kSpinsPerCycle = 2;
constexpr float kArrival = 0.5f;
constexpr float kWalkTurnTime = 1;
constexpr float kSpinWindUp = 1;
constexpr float kSpinFactor = 2.5f;
constexpr float kAimTime = 0.7f;
constexpr float kVolleyTime = 2;
constexpr float kEmptyVolleyTime = 1.5f;
constexpr Stroll kStroll{.radius = 7, .minDistance = 3, .time = 1.5f};

}  // namespace

void MiniBoss3::Describe(Fields<MiniBoss3>& fields) {
    fields.Inherit<Boss>();
    fields("m_WarningAttack", &MiniBoss3::m_WarningAttack);
}

void MiniBoss3::WhenTriggerEntered(Collider& other) {
    // Touching the hero rams only in the spin's state, not while strolling or firing.
    if (IsInState(EnemyChaseState)) Ram(other);
}

void MiniBoss3::ShowWarning(bool isShown) {
    if (m_WarningAttack) m_WarningAttack->SetActive(isShown);
}

void MiniBoss3::OnControlStart() {
    Boss::OnControlStart();
    ChangeState(EnemyMoveRandomState);
}

void MiniBoss3::OnRandomMoveStart() {
    StartTurnStroll(kStroll);
    m_TurningTime = kWalkTurnTime;
}

void MiniBoss3::OnRandomMoveExecute() {
    if (IsStillTurningToWalk()) return;
    Slide();
    if (HasArrived(kArrival)) TurnToward(HeroPosition());
    if (HasRested(kArrival)) EndStroll(EnemyChaseState);
}

void MiniBoss3::OnChaseStart() {
    Halt();
    // The stroll's exit sets the count to 0. The first spin makes it 1, below 2, so a volley
    // follows; the second makes it 2, so the boss strolls.
    ++m_CharseCountTmp;
    m_TurningTime = kSpinWindUp;
    ShowWarning(true);
}

void MiniBoss3::OnChaseExecute() {
    if (IsStillAiming()) {
        // The call that uses up the wind-up hides the warning and starts the spin animation,
        // before the boss begins to slide.
        ShowWarning(m_TurningTime > 0);
        m_Animator->SetBool("IsSpin", m_TurningTime <= 0);
        return;
    }
    m_IsMoving = !HasArrived(kArrival);
    if (m_IsMoving) return Slide(kSpinFactor);
    AIRotateToTarget(HeroPosition(), true, 0);
    ChangeState(m_CharseCountTmp < kSpinsPerCycle ? EnemyAttackState : EnemyMoveRandomState);
}

void MiniBoss3::OnChaseExit() {
    // Done on exit so that neither the warning nor the animation outlasts the spin, however it
    // ends.
    ShowWarning(false);
    m_Animator->SetBool("IsSpin", false);
}

void MiniBoss3::OnAttackStart() {
    StartTimedAttack(kEmptyVolleyTime);
    m_TurningTime = kAimTime;
}

void MiniBoss3::OnAttackExecute() {
    if (IsStillAiming()) return;
    // Readiness is asked once, on the first call after aiming. If the attack is not ready, the
    // boss waits out the 1.5 set at the start without firing; if it is, the wait becomes 2.
    if (BeginAttackOnce() && IsReadyAttack(m_AttackId)) {
        m_TrackingTime = kVolleyTime;
        SetTrigger("IsAttack2");
    }
    if (WaitOutAttack()) ChangeState(EnemyChaseState);
}

void MiniBoss3::Event_Attack() {
    if (m_AttackId == 0) {
        Fire(0);
    } else {
        for (const int attack : {1, 2, 3}) Fire(attack);
    }
    ReloadAll();
    // Any ID but 0 fires 1, 2 and 3 together. With four behaviours the ID runs 0, 1, 2, 3, 0, so
    // one single shot is followed by three triple ones. The list must not be empty.
    m_AttackId = (m_AttackId + 1) % std::ssize(m_EnemyAttackBehaviors);
}

}  // namespace game
