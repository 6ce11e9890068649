/*
 * Goes from a stroll round the centre to a dash or a shot, as AttackID says, and back by way of
 * control. The ID flips as the stroll state is left, so it already names the next attack while the
 * current one runs. Contact rams only while m_IsDashAttack is set, and the same flag makes the
 * attack event reload the shot instead of firing it.
 */
#include "enemies/minibosses/MiniBoss9.h"

namespace game {
namespace {

constexpr Vec3 kCentre{0, 1, 0};
constexpr float kDashFactor = 3;
constexpr float kDashRest = 1;
constexpr float kHarmlessRest = 0.5f;
constexpr float kAimTime = 0.5f;
constexpr float kAttackTime = 2;
constexpr Stroll kStroll{.radius = 6, .minDistance = 4, .time = 0.5f, .arrival = 0.2f};

}  // namespace

void MiniBoss9::BattleCry() {
    Boss::BattleCry();
    SetHeight(kCentre.y);
}

void MiniBoss9::WhenTriggerEntered(Collider& other) {
    if (m_IsDashAttack) Ram(other);
}

void MiniBoss9::OnControlStart() {
    Boss::OnControlStart();
    ChangeState(EnemyMoveRandomState);
}

void MiniBoss9::OnRandomMoveStart() {
    StartStrollAround(kCentre, kStroll);
    StartTurning(m_TargetingPos);
    m_IsMoving = false;
}

void MiniBoss9::OnRandomMoveExecute() {
    if (IsStillTurning()) return;
    m_IsMoving = !HasArrived(kStroll.arrival);
    if (m_IsMoving) return Slide();
    // An attack that isn't ready, or a hero out of detect range, keeps it waiting here with no new
    // stroll.
    if (CountDown(m_TrackingTime) && IsReadyAttack(AttackID) && IsPlayerInRangeDetect()) {
        ChangeState(AttackID == 1 ? EnemyAttackState : EnemyChaseState);
    }
}

void MiniBoss9::OnChaseStart() {
    Halt();
    StartTimedAttack(kDashRest);
    // Aims at the hero's place but at flying height, so the dash stays level.
    StartTurning(engine::WithY(HeroPosition(), kCentre.y));
    Reload(0);
}

void MiniBoss9::OnChaseExecute() {
    if (IsStillTurning()) {
        m_IsDashAttack = m_TurningTime <= 0;
    } else if (!HasArrived()) {
        if (BeginAttackOnce()) SetTrigger("IsAttack2");
        m_IsMoving = true;
        Slide(kDashFactor);
    } else if (HasRested()) {
        ChangeState(EnemyControlState);
    } else if (m_TrackingTime <= kHarmlessRest) {
        // The first half of the 1-second rest still hurts on contact; from 0.5 down it does not.
        m_IsDashAttack = false;
    }
}

void MiniBoss9::OnAttackStart() {
    StartTimedAttack(kAttackTime);
    m_TurningTime = kAimTime;
}

void MiniBoss9::OnAttackExecute() {
    if (IsStillAiming()) return;
    FaceHero();
    if (TimedAttack("IsAttack1")) ChangeState(EnemyControlState);
}

}  // namespace game
