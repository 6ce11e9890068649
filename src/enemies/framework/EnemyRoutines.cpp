#include "enemies/framework/Enemy.h"

namespace game {
namespace {

constexpr Stroll kGuardStroll{.radius = 3, .minDistance = 1, .time = 2};

}  // namespace

void Enemy::OnControlWithSavePoint(const State<Enemy>& detectState, const State<Enemy>& hitState) {
    if (IsPlayerInRangeDetect()) return ChangeState(detectState);
    if (IsNewHitDamage()) return ChangeState(hitState);
    if (m_IsSaveSapwnPoint) {
        m_TargetingPos = AIRandomNavmeshLocation(m_SaveSpawnPoint, kGuardStroll.radius, kGuardStroll.minDistance);
        m_TrackingTime = kGuardStroll.time;
    }
    m_IsSaveSapwnPoint = NavmeshStroll();
}

void Enemy::PickStrollTarget(const Stroll& stroll) {
    m_TargetingPos = AIRandomNavmeshLocation(stroll.radius, stroll.minDistance);
    m_TrackingTime = stroll.time;
    m_StrollArrival = stroll.arrival;
}

void Enemy::StartNavmeshStroll(const Stroll& stroll) {
    PickStrollTarget(stroll);
    StartWalking();
}

bool Enemy::NavmeshStroll() {
    AIMoveToTarget(m_TargetingPos);
    return CountDown(m_TrackingTime) || HasArrived();
}

void Enemy::StartSlideStroll(const Stroll& stroll) {
    AIDisableToMove();
    PickStrollTarget(stroll);
    m_IsMoving = true;
}

bool Enemy::SlideStroll() {
    TurnToward(m_TargetingPos);
    Slide();
    return CountDown(m_TrackingTime) || HasArrived(m_StrollArrival);
}

bool Enemy::PauseStroll() {
    TurnToward(m_TargetingPos);
    Slide();
    return HasArrived(m_StrollArrival) && CountDown(m_TrackingTime);
}

void Enemy::StartTurnStroll(const Stroll& stroll) {
    Halt();
    PickStrollTarget(stroll);
    StartTurning(m_TargetingPos);
}

bool Enemy::SteeringTurnStroll() {
    TurnToward(m_TargetingPos);
    if (m_TurningTime > 0) {
        if (CountDown(m_TurningTime)) m_IsMoving = true;
        return false;
    }
    Slide();
    return HasArrived();
}

bool Enemy::StraightTurnStroll() {
    if (IsStillTurning()) return false;
    m_IsMoving = !HasArrived(m_StrollArrival);
    if (m_IsMoving) Slide();
    return !m_IsMoving;
}

void Enemy::Pursue(float stopDistance) {
    m_TargetingPos = GetTargetPlayer();
    HasArrived(stopDistance) ? Halt() : WalkTo(m_TargetingPos);
}

void Enemy::CloseInAndAttack() {
    if (!IsPlayerInRangeAttack(0)) return WalkTo(GetTargetPlayer());
    Halt();
    ChangeState(IsReadyAttack(0) ? EnemyAttackState : EnemyMoveRandomState);
}

void Enemy::CloseInAndWait() {
    if (!IsPlayerInRangeAttack(0)) return WalkTo(GetTargetPlayer());
    Halt();
    if (IsReadyAttack(0)) ChangeState(EnemyAttackState);
}

void Enemy::StartTurning(Vec3 target) {
    m_TargetingPos = target;
    m_TurningTime = GetTurningTimeByTarget(target);
}

bool Enemy::IsStillTurning(float rotateSpeed) {
    if (m_TurningTime < 0) return false;
    CountDown(m_TurningTime);
    TurnToward(m_TargetingPos, rotateSpeed);
    return true;
}

void Enemy::StartTimedAttack(float time) {
    m_Attacked = false;
    m_TrackingTime = time;
}

bool Enemy::TimedAttack(std::string_view trigger) {
    if (BeginAttackOnce()) SetTrigger(trigger);
    return WaitOutAttack();
}

bool Enemy::EitherTimedAttack() {
    if (BeginAttackOnce()) SetTrigger(engine::Random::Range(0, 2) == 1 ? "IsAttack2" : "IsAttack1");
    return WaitOutAttack();
}

bool Enemy::WaitOutAttack() {
    if (!CountDown(m_TrackingTime)) return false;
    m_Attacked = false;
    return true;
}

}  // namespace game
