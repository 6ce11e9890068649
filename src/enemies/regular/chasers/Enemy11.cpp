/*
 * Reworks the Enemy1 cycle: it pursues the hero with a stop distance of 1 until attack 0 can be
 * used, stops, and fires through an event rather than as the attack begins.
 */
#include "enemies/regular/chasers/Enemy11.h"

#include "engine/physics/Collider.h"

namespace game {
namespace {

constexpr float kScale = 0.7f;
constexpr float kStopDistance = 1;
constexpr Vec3 kIdleCentre{-0.3f, 1, 0};
constexpr Vec3 kMoveCentre{0, 1, 0};

}  // namespace

void Enemy11::Describe(Fields<Enemy11>& fields) {
    fields.Inherit<Enemy>();
    fields.Operation("Event_Fire", &Enemy11::Event_Fire);
    // Like Event_Fire, this is reached by its registered name, and no method here calls it.
    // UpdateColliderIdle is called directly at control start, so it has no entry.
    fields.Operation("UpdateColliderMove", &Enemy11::UpdateColliderMove);
}

void Enemy11::BattleCry() {
    Enemy::BattleCry();
    SetScale(kScale);
}

void Enemy11::OnControlStart() {
    Chaser::OnControlStart();
    UpdateColliderIdle();
}

void Enemy11::OnChaseExecute() {
    if (!IsPlayerInRangeDetect()) return ChangeState(EnemyControlState);
    CanAttack(0) ? ChangeState(EnemyAttackState) : Pursue(kStopDistance);
}

void Enemy11::OnAttackStart() {
    AIDisableToMove();
    Enemy1::OnAttackStart();
}

void Enemy11::OnAttackExecute() {
    TurnToward(m_TargetingPos);
    if (TimedAttack("IsFire2")) ChangeState(EnemyChaseState);
}

void Enemy11::UpdateColliderIdle() { m_Collider->SetCenter(kIdleCentre); }

void Enemy11::UpdateColliderMove() { m_Collider->SetCenter(kMoveCentre); }

}  // namespace game
