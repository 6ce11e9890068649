/*
 * Closes in by a leap when `m_AttackID` is 0 and by a sprint when it is 1; both run into the
 * attack state, whose exit swaps the two. After the swing it goes on at random to the control
 * state or to a stroll, which leads back to the control state. `m_Collider` is switched off during
 * leaps and swings, and different steps switch it on again.
 */
#include "enemies/minibosses/MiniBoss12.h"

#include "engine/scene/Animator.h"

namespace game {
namespace {

constexpr Vec3 kBoxSize{0.5f, 2, 0.5f};
constexpr float kShortestLeap = 4;
constexpr float kNear = 1;
constexpr float kAimTime = 0.3f;
constexpr float kAimSpeed = 500;
constexpr float kSwingDistance = 1.5f;
constexpr float kSprintFactor = 4;
constexpr float kSwingTime = 1.8f;
constexpr Jump kJump{.height = 1, .duration = 0.5f, .delay = 0.2f};
constexpr Stroll kStroll{.radius = 7, .minDistance = 5, .arrival = 0.2f};

}  // namespace

void MiniBoss12::Describe(Fields<MiniBoss12>& fields) {
    fields.Inherit<Boss>();
    fields("m_BoxAttack", &MiniBoss12::m_BoxAttack);
    fields.Operation("Event_EndAttack", &MiniBoss12::Event_EndAttack);
}

void MiniBoss12::InitData() {
    Boss::InitData();
    m_Animator->SetBool("IsFastMove", false);
    // The swing's box starts drawn back, as it is after a swing.
    Event_EndAttack();
}

void MiniBoss12::OnControlExecute() {
    // A hero who stays nearer than 4 holds off the leap, and the sprint with it, since the ID
    // changes only on leaving the attack state.
    if (m_AttackID == 0 && CanAttack(0) && GetDistanceToTarget(m_TargetingPos) >= kShortestLeap) {
        return ChangeState(EnemyJumpState);
    }
    if (m_AttackID == 1 && CanAttack(1)) return ChangeState(EnemyChaseState);
    m_TargetingPos = GetTargetPlayer();
    m_IsMoving = GetDistanceToTarget(m_TargetingPos) >= kNear;
    if (!m_IsMoving) return;
    TurnToward(m_TargetingPos);
    Slide();
}

void MiniBoss12::OnChaseStart() {
    Halt();
    m_TurningTime = kAimTime;
}

void MiniBoss12::OnChaseExecute() {
    if (IsStillAiming(kAimSpeed)) return;
    m_IsMoving = !HasArrived(kSwingDistance);
    // It sprints at four times the speed while attack 1 can be used; otherwise it covers the rest
    // of the way at a walk.
    const bool sprints = m_IsMoving && CanAttack(1);
    m_Animator->SetBool("IsFastMove", sprints);
    m_IsMoving ? Slide(sprints ? kSprintFactor : 1) : ChangeState(EnemyAttackState);
}

void MiniBoss12::OnAttackStart() { StartTimedAttack(kSwingTime); }

void MiniBoss12::OnAttackExecute() {
    if (BeginAttackOnce()) {
        // The collider stays off from here until `Event_Attack` strikes.
        m_Collider->SetEnabled(false);
        SetTrigger(m_AttackID == 1 ? "IsAttack2" : "IsAttack1");
    }
    if (WaitOutAttack()) ChangeState(engine::Random::Range(0, 2) == 0 ? EnemyControlState : EnemyMoveRandomState);
}

void MiniBoss12::OnAttackExit() {
    ReloadAll();
    // Swaps the two ways in: 1 - 0 = 1 and 1 - 1 = 0.
    m_AttackID = 1 - m_AttackID;
}

void MiniBoss12::Event_Attack() {
    // A boss that died during the swing must not get its collider back or put its box out.
    if (IsDead()) return;
    m_Collider->SetEnabled(true);
    ReachOut(*m_BoxAttack);
}

void MiniBoss12::Event_EndAttack() { DrawBack(*m_BoxAttack, kBoxSize); }

void MiniBoss12::OnJumpStart() {
    // `m_Attacked` is cleared by hand because no timed attack is started here, and
    // `BeginAttackOnce` would otherwise not let a later leap begin.
    m_Attacked = m_IsMoving = false;
    m_TurningTime = kAimTime;
}

void MiniBoss12::OnJumpExecute() {
    if (IsStillAiming(kAimSpeed)) return;
    if (BeginAttackOnce()) {
        m_Collider->SetEnabled(false);
        SetTrigger("IsAttack3");
        StartJump(kJump).OnComplete([this] { m_Collider->SetEnabled(true); });
    }
    // The leap has no rest of its own: on arrival the swing follows at once.
    if (HasArrived()) ChangeState(EnemyAttackState);
}

void MiniBoss12::OnRandomMoveStart() { StartSlideStroll(kStroll); }

void MiniBoss12::OnRandomMoveExecute() {
    if (SlideStroll()) ChangeState(EnemyControlState);
}

}  // namespace game
