/*
 * Chooses in the control state between a stroll, a charge (the attack state) and a leap (the jump
 * state). The charge and the leap show a warning first and are followed by a stroll, which leads
 * back to the control state. A shot is no state of its own: it is fired at the end of a stroll
 * when `m_IsShotDue` was set beforehand.
 */
#include "enemies/minibosses/MiniBoss4.h"

namespace game {
namespace {

constexpr float kNear = 4;
constexpr float kArrival = 0.5f;
constexpr float kFireTime = 1.5f;
constexpr float kChargeWindUp = 1;
constexpr float kChargeFactor = 2.5f;
constexpr float kChargeRest = 1;
constexpr float kJumpWindUp = 0.5f;
constexpr float kJumpRest = 2;
constexpr float kMarkerHeight = 0.1f;
constexpr Jump kJump{.height = 3, .duration = 1, .ease = engine::Ease::InExpo};
constexpr Stroll kStroll{.radius = 7, .minDistance = 5, .time = 1};

}  // namespace

void MiniBoss4::Describe(Fields<MiniBoss4>& fields) {
    fields.Inherit<Boss>();
    fields("m_JumpWarning", &MiniBoss4::m_JumpWarning);
    fields("m_FastMoveWarning", &MiniBoss4::m_FastMoveWarning);
}

void MiniBoss4::HideWarnings() {
    // Both warnings are used without a check, here and in the states, so both must be set.
    m_JumpWarning->SetActive(false);
    m_FastMoveWarning->SetActive(false);
}

void MiniBoss4::InitData() {
    Boss::InitData();
    HideWarnings();
}

void MiniBoss4::OnDeadStart() {
    Boss::OnDeadStart();
    // Death can come in the middle of a wind-up, when a warning is still showing.
    HideWarnings();
}

void MiniBoss4::OnControlStart() {
    Boss::OnControlStart();
    // If attack 0 cannot be used, the boss strolls without a shot. If it can, a hero within 4 gets
    // the stroll with a shot at its end, and one farther off a charge or a leap at even odds.
    m_IsShotDue = CanAttack(0) && GetDistanceToTarget(GetTargetPlayer()) <= kNear;
    if (m_IsShotDue || !CanAttack(0)) return ChangeState(EnemyMoveRandomState);
    ChangeState(engine::Random::Range(0, 2) == 0 ? EnemyAttackState : EnemyJumpState);
}

void MiniBoss4::OnRandomMoveStart() { StartTurnStroll(kStroll); }

void MiniBoss4::OnRandomMoveExecute() {
    if (IsStillTurningToWalk()) return;
    Slide();
    if (HasArrived(kArrival) && m_IsShotDue && CanAttack(0)) {
        // Cleared at once, because this branch would otherwise set the trigger again on the calls
        // that follow. The new time keeps the boss standing for 1.5 while it fires.
        m_IsShotDue = false;
        m_TrackingTime = kFireTime;
        SetTrigger("IsFire");
    }
    if (HasRested(kArrival)) ChangeState(EnemyControlState);
}

void MiniBoss4::OnAttackStart() {
    Halt();
    StartTimedAttack(kChargeRest);
    m_TurningTime = kChargeWindUp;
    m_FastMoveWarning->SetActive(true);
}

void MiniBoss4::OnAttackExecute() {
    if (IsStillAiming()) return;
    m_FastMoveWarning->SetActive(false);
    if (!HasArrived(kArrival)) {
        m_IsMoving = true;
        // The slide is repeated on each call until arrival, but the animation is triggered once.
        if (BeginAttackOnce()) SetTrigger("IsAttack");
        Slide(kChargeFactor);
    } else if (HasRested(kArrival)) {
        ChangeState(EnemyMoveRandomState);
    }
}

void MiniBoss4::OnJumpStart() {
    Halt();
    StartTimedAttack(kJumpRest);
    // The landing place is fixed before the wind-up, so the hero has the 0.5 of warning and the
    // leap itself to get away from it.
    m_TargetingPos = GetTargetPlayer();
    m_BreakingTime = kJumpWindUp;
    m_JumpWarning->SetActive(true);
}

void MiniBoss4::OnJumpExecute() {
    TurnToward(m_TargetingPos);
    m_JumpWarning->SetPosition(engine::WithY(m_TargetingPos, kMarkerHeight));
    // Until the wind-up is over, the calls just turn the boss and hold the marker on the landing
    // place.
    if (!CountDown(m_BreakingTime)) return;
    if (BeginAttackOnce()) {
        SetTrigger("IsJump");
        // The marker is its child, so it must be put back after every step of the leap.
        const auto pinMarker = [this] { m_JumpWarning->SetPosition(engine::WithY(m_TargetingPos, kMarkerHeight)); };
        StartJump(kJump).OnUpdate(pinMarker).OnComplete([this] {
            // The marker stays up through the whole leap and goes when the boss lands.
            HideWarnings();
            ShakeCamera();
        });
    }
    if (HasRested()) ChangeState(EnemyMoveRandomState);
}

}  // namespace game
