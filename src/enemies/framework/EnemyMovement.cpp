/*
 * Moves and turns enemies, either through a navigation agent or by setting the position directly.
 * Walking switches the agent on and gives it a destination; halting switches it off, which leaves
 * the body free for direct moves. m_TargetingPos is the shared goal of both ways. A push-back is
 * only recorded when it lands, and EachStep then drives the agent with it for a short time.
 */
#include "core/Utilss.h"
#include "enemies/framework/Enemy.h"
#include "engine/navigation/NavAgent.h"

namespace game {
namespace {

constexpr float kAgentAngularSpeed = 500;
constexpr float kAgentAcceleration = 1000;
constexpr float kPushTime = 0.05f;
constexpr float kPushSpeedPerForce = 1000;  ///< The agent caps it, to a short shove.

}  // namespace

void Enemy::InitNavMesh() {
    m_AI = GetComponent<engine::NavAgent>();
    // An enemy without an agent is allowed; switching its agent on or off then does nothing.
    if (!m_AI) return;
    m_AI->SetAngularSpeed(kAgentAngularSpeed);
    m_AI->SetStoppingDistance(0);
    m_AI->SetAcceleration(kAgentAcceleration);
}

void Enemy::AIEnableToMove() {
    if (!IsActive() || !m_AI) return;
    m_AI->SetEnabled(true);
    m_AI->SetStopped(false);
}

void Enemy::AIDisableToMove() {
    if (!m_AI || !m_AI->IsEnabled()) return;
    // Stopped while still enabled, the reverse of the order in AIEnableToMove.
    m_AI->SetStopped(true);
    m_AI->SetEnabled(false);
}

void Enemy::StartWalking() {
    AIEnableToMove();
    m_IsMoving = true;
}

void Enemy::Halt() {
    AIDisableToMove();
    m_IsMoving = false;
}

void Enemy::WalkTo(Vec3 target) {
    m_TargetingPos = target;
    StartWalking();
    AIMoveToTarget(target);
}

void Enemy::AIMoveToTarget(Vec3 target, float changeSpeed) {
    if (!IsActive()) return;
    m_AI->SetSpeed(GetMovement().GetMoveSpeed() * changeSpeed);
    m_AI->SetDestination(target);
}

void Enemy::TransformMoveToTarget(Vec3, float changeSpeed) {
    const float step = GetMovement().GetMoveSpeed() * changeSpeed * Time::Delta();
    // The goal is m_TargetingPos, not the first argument, so it has to be set beforehand. At speed
    // 4, a factor of 1.5 and a step of 0.02 seconds the body moves 0.12.
    SetPosition(engine::MoveTowards(Position(), m_TargetingPos, step));
}

void Enemy::AIRotateToTarget(Vec3 target, bool isImmediate, float rotateSpeed) {
    const Vec3 direction = engine::Normalized(engine::Flat(target - Position()));
    // A target straight above or below gives no heading, so the rotation is left alone.
    if (direction == engine::kZero) return;
    const Quat wanted = engine::LookRotation(direction);
    SetRotation(isImmediate ? wanted : engine::RotateTowards(Rotation(), wanted, rotateSpeed * Time::Delta()));
}

float Enemy::GetTurningTimeByTarget(Vec3 target) const {
    const float angle = engine::Angle(Forward(), target - Position());
    // An angle of 30 takes 0.3 seconds, 31 to 90 take 0.5, and anything wider 0.7.
    return angle <= 30 ? 0.3f : angle <= 90 ? 0.5f : 0.7f;
}

Vec3 Enemy::AIRandomNavmeshLocation(float radius, float mindistance) const {
    return AIRandomNavmeshLocation(GetObject(), radius, mindistance);
}

Vec3 Enemy::AIRandomNavmeshLocation(const Object& root, float radius, float mindistance) const {
    // Flying enemies pick their point through a separate helper; the overload that takes a
    // position does not look at the land type.
    if (m_LandType == LandType::FLYING) return Utilss::AIFlyRandomNavmeshLocation(root.Position(), radius, mindistance);
    return AIRandomNavmeshLocation(root.Position(), radius, mindistance);
}

Vec3 Enemy::AIRandomNavmeshLocation(Vec3 savePos, float radius, float mindistance) const {
    return Utilss::AIRandomNavmeshLocation(savePos, radius, mindistance);
}

void Enemy::OnPushBack(Vec3 direct, float force) {
    if (m_EnemyType == EnemyType::BOSS) return;
    m_PushingBackDirection = engine::Normalized(engine::Flat(direct));
    m_PushBackForce = force;
    IsPushBack = true;
    // A new push replaces the one in progress and starts the time again.
    m_PushingBackTime = kPushTime;
}

void Enemy::EachStep() {
    // With the agent off the push time does not run, so the push waits.
    if (!IsPushBack || !m_AI || !m_AI->IsEnabled()) return;
    m_PushingBackTime -= Time::Delta();
    // The step that takes the time below zero ends the push: from 0.05 in steps of 0.02 there are
    // two steps of shove, and the third sets the velocity to zero and gives the turning speed
    // back.
    IsPushBack = m_PushingBackTime >= 0;
    m_AI->SetVelocity(IsPushBack ? m_PushingBackDirection * (kPushSpeedPerForce * m_PushBackForce) : engine::kZero);
    m_AI->SetAngularSpeed(IsPushBack ? 0 : kAgentAngularSpeed);
}

}  // namespace game
