/*
 * Chooses between a leap, a swing and a chase each time it enters the control state, in that order
 * of preference. The leap hurts by contact while m_IsJumpAttack is set; the swing works through
 * animation events that change the body's box collider and put it back.
 */
#include "enemies/minibosses/MiniBoss10.h"

#include "engine/physics/Collider.h"

namespace game {
namespace {

constexpr float kSwingTime = 2.5f;
constexpr float kSwingReach = 3;
constexpr Vec3 kBodySize{0.7f, 2, 0.7f};
constexpr float kJumpWindUp = 1.3f;
constexpr float kJumpRest = 1;
constexpr float kSecondJumpDistance = 4;
constexpr Jump kJump{.height = 2.5f, .duration = 0.5f, .ease = engine::Ease::InCirc};

}  // namespace

void MiniBoss10::Describe(Fields<MiniBoss10>& fields) {
    fields.Inherit<Boss>();
    fields.Operation("Event_EndAttack", &MiniBoss10::Event_EndAttack);
}

void MiniBoss10::InitData() {
    Boss::InitData();
    m_IsJumpAttack = false;
    // Restores the body box in case the previous life ended in the middle of a swing.
    Event_EndAttack();
}

void MiniBoss10::WhenTriggerEntered(Collider& other) {
    if (m_IsJumpAttack) Ram(other);
}

void MiniBoss10::OnControlStart() {
    Boss::OnControlStart();
    m_JumpCount = 0;
    ChangeState(CanAttack(0) ? EnemyJumpState : CanAttack(1) ? EnemyAttackState : EnemyChaseState);
}

void MiniBoss10::OnChaseStart() {
    AIDisableToMove();
    m_IsMoving = true;
}

void MiniBoss10::OnChaseExecute() {
    if (CanAttack(1)) return ChangeState(EnemyAttackState);
    FaceHero();
    Slide();
}

void MiniBoss10::OnAttackStart() {
    m_IsMoving = false;
    StartTimedAttack(kSwingTime);
}

void MiniBoss10::OnAttackExecute() {
    if (TimedAttack("IsAttack1")) ChangeState(EnemyControlState);
}

void MiniBoss10::Event_Attack() {
    // A hero within 3 gets no shot, only the swing itself. Both attacks recharge either way.
    if (GetDistanceToTarget(GetTargetPlayer()) > kSwingReach) Fire(engine::Random::Range(1, 3));
    Reload(1);
    Reload(2);
    ReachOut(*m_Collider.As<engine::BoxCollider>());
}

void MiniBoss10::Event_EndAttack() { DrawBack(*m_Collider.As<engine::BoxCollider>(), kBodySize); }

void MiniBoss10::OnJumpStart() {
    Halt();
    StartTimedAttack(kJumpRest);
    // Set directly as the wind-up, during which IsStillAiming keeps the target on the hero.
    m_TurningTime = kJumpWindUp;
    SetTrigger("IsAttack2");
    m_IsJumpAttack = false;
}

void MiniBoss10::OnJumpExecute() {
    if (IsStillAiming()) return;
    if (BeginAttackOnce()) {
        m_IsJumpAttack = true;
        StartJump(kJump);
    }
    // The body stops hurting on landing, before the rest begins.
    if (HasArrived()) m_IsJumpAttack = false;
    if (!HasRested()) return;
    // Allows one repeat: with the hero 5 away the first landing counts 1 and leaps again, the
    // second counts 2 and returns to control. Only the control state resets the count.
    const bool jumpsAgain = ++m_JumpCount == 1 && GetDistanceToTarget(GetTargetPlayer()) >= kSecondJumpDistance;
    ChangeState(jumpsAgain ? EnemyJumpState : EnemyControlState);
}

}  // namespace game
