/*
 * Adds a sprint to the Prowler cycle by way of one flag. The chase sets IsRun, the start of an
 * attack or a stroll clears it, and EachFrame passes it to the animator and works out the movement
 * speed from it.
 */
#include "enemies/regular/chasers/Enemy32.h"

#include "engine/scene/Animator.h"

namespace game {
namespace {

constexpr float kSprintShareOfSight = 0.8f;
constexpr float kSprintFactor = 3;
constexpr float kStopDistance = 1.2f;
constexpr float kAttackTime = 2;
constexpr Stroll kStroll{.radius = 4, .minDistance = 3, .arrival = 0.15f};

}  // namespace

void Enemy32::BattleCry(float delayTime) {
    Enemy::BattleCry(delayTime);
    SetScale(1);
    // Drops any sprint left over from the life before.
    IsRun = false;
    m_Movement->moveSpeed = m_Movement->maxSpeed;
}

void Enemy32::EachFrame() {
    Enemy::EachFrame();
    m_Animator->SetBool("IsRun", IsRun);
    Movement& movement = *m_Movement;
    const float sprint = kSprintFactor * movement.maxSpeed;
    // With maxSpeed 2 and accel 4, half a second of sprinting takes the speed from 2 to 4.
    movement.moveSpeed = IsRun && movement.moveSpeed < sprint
                             ? std::clamp(movement.moveSpeed + movement.accel * Time::Delta(), 0.0f, sprint)
                             : movement.maxSpeed;
}

void Enemy32::OnChaseExecute() {
    m_TargetingPos = GetTargetPlayer();
    // With a detect range of 10, the sprint starts nearer than 8. A hero who moves back out to 9
    // does not end it.
    if (GetDistanceToTarget(m_TargetingPos) < kSprintShareOfSight * m_DetectRange) IsRun = true;
    if (!IsPlayerInRangeDetect()) return ChangeState(EnemyMoveRandomState);
    CanAttack(0) ? ChangeState(EnemyAttackState) : Pursue(kStopDistance);
}

void Enemy32::OnAttackStart() {
    Halt();
    IsRun = false;
    StartTimedAttack(kAttackTime);
}

void Enemy32::OnAttackExecute() {
    TurnToward(m_TargetingPos);
    if (TimedAttack("IsAttack")) ChangeState(EnemyChaseState);
}

void Enemy32::OnRandomMoveStart() {
    IsRun = false;
    StartSlideStroll(kStroll);
}

}  // namespace game
