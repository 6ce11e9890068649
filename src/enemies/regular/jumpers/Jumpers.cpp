/*
 * Runs two kinds of enemy through one set of states. A chase leads to a strike or a leap, as
 * m_AttackMoveType says; a strike is followed by a stroll and a leap by a new chase. GivesChase
 * decides what follows a stroll.
 */
#include "enemies/regular/jumpers/Jumpers.h"

namespace game {
namespace {

constexpr float kStrikeTime = 1.5f;
constexpr float kJumpRest = 2.5f;
constexpr Jump kJump{.height = 1.5f, .duration = 0.5f};
constexpr Stroll kStroll{.radius = 5, .minDistance = 3};

}  // namespace

void Enemy20::Describe(Fields<Enemy20>& fields) {
    fields.Inherit<Enemy>();
    fields("m_AttackMoveType", &Enemy20::m_AttackMoveType);
    fields.Operation("Event_EndAttack", &Enemy20::Event_EndAttack);
}

void Enemy20::OnRandomMoveStart() { StartSlideStroll(kStroll); }

void Enemy20::OnRandomMoveExecute() {
    if (SlideStroll()) EndStroll(GivesChase() ? EnemyChaseState : EnemyMoveRandomState);
}

void Enemy20::OnChaseExecute() {
    // Being in range is not enough: while the attack recharges, it keeps walking at the hero.
    if (!IsPlayerInRangeAttack(0) || !IsReadyAttack(m_AttackMoveType)) return WalkTo(GetTargetPlayer());
    // Checked once an attack is otherwise possible; a wall in the way leads to a stroll instead.
    if (IsHitWall(GetTargetPlayer())) return ChangeState(EnemyMoveRandomState);
    ChangeState(m_AttackMoveType == 0 ? EnemyAttackState : EnemyJumpState);
}

void Enemy20::OnAttackStart() {
    Halt();
    m_TrackingTime = kStrikeTime;
    SetTrigger("IsAttack1");
}

void Enemy20::OnAttackExecute() {
    FaceHero();
    if (WaitOutAttack()) ChangeState(EnemyMoveRandomState);
}

void Enemy20::OnJumpStart() {
    Halt();
    StartTimedAttack(kJumpRest);
    StartTurning(GetTargetPlayer());
}

void Enemy20::OnJumpExecute() {
    if (IsStillTurning()) return;
    // This method runs on every step, and the guard keeps the trigger and the jump to one per
    // attack.
    if (BeginAttackOnce()) {
        SetTrigger("IsAttack2");
        StartJump(kJump);
    }
    if (HasRested()) ChangeState(EnemyChaseState);
}

}  // namespace game
