/*
 * Holds the building blocks from which enemy states are made: strolls, pursuit, turning, jumps,
 * ramming and timed attacks. Each has a start method that sets a target or a timer, and a step
 * method, called repeatedly, that returns a bool for its progress. They share m_TargetingPos,
 * m_TrackingTime, m_TurningTime and m_IsMoving, so two that use the same field cannot run side by
 * side. The start must come before the first step, or the step works with what the last routine
 * left.
 */
#include "config/StatConfig.h"
#include "core/Keys.h"
#include "enemies/framework/Enemy.h"
#include "engine/physics/Collider.h"

namespace game {
namespace {

constexpr int kRamFactor = 2;
constexpr Stroll kGuardStroll{.radius = 3, .minDistance = 1, .time = 2};

}  // namespace

void Enemy::OnControlWithSavePoint(const State<Enemy>& detectState, const State<Enemy>& hitState) {
    if (IsPlayerInRangeDetect()) return ChangeState(detectState);
    if (IsNewHitDamage()) return ChangeState(hitState);
    // The flag asks for a new point around the spawn; it is raised again when the stroll below
    // arrives or runs out of time.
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
    // The body is moved by Slide from here on, so the agent must not steer it as well.
    AIDisableToMove();
    PickStrollTarget(stroll);
    m_IsMoving = true;
}

bool Enemy::SlideStroll() {
    TurnToward(m_TargetingPos);
    Slide();
    // The time limits the whole stroll, so a target that cannot be reached does not hold the enemy
    // for ever.
    return CountDown(m_TrackingTime) || HasArrived(m_StrollArrival);
}

bool Enemy::PauseStroll() {
    TurnToward(m_TargetingPos);
    Slide();
    // The time runs only after arrival, which makes it a rest at the target and not a limit on the
    // way there.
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
        // The call that ends the turn still returns false; sliding starts with the next one.
        if (CountDown(m_TurningTime)) m_IsMoving = true;
        return false;
    }
    Slide();
    return HasArrived();
}

bool Enemy::StraightTurnStroll() {
    // Unlike SteeringTurnStroll, this stops turning before it moves and then keeps its heading.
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
    // In range but still recharging, the enemy strolls off; CloseInAndWait stands its ground
    // instead.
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
    // Below zero means the turn is over, so a timer at exactly 0 still gets one more turning step.
    if (m_TurningTime < 0) return false;
    CountDown(m_TurningTime);
    TurnToward(m_TargetingPos, rotateSpeed);
    return true;
}

bool Enemy::IsStillAiming(float rotateSpeed) {
    // The target follows the hero only while the turn lasts. Afterwards it stays fixed, so a leap
    // or charge goes to where the hero was.
    if (m_TurningTime >= 0) m_TargetingPos = GetTargetPlayer();
    return IsStillTurning(rotateSpeed);
}

bool Enemy::IsStillTurningToWalk(float rotateSpeed) {
    if (!IsStillTurning(rotateSpeed)) return false;
    if (m_TurningTime <= 0) m_IsMoving = true;
    return true;
}

bool Enemy::HasRested(float within) {
    // Time spent on the way does not count towards the rest.
    if (!HasArrived(within)) return false;
    m_IsMoving = false;
    return CountDown(m_TrackingTime);
}

engine::Tween Enemy::StartJump(const Jump& jump) {
    // An agent would draw it back onto the mesh, short of where its state waits for it.
    AIDisableToMove();
    // Drops an earlier jump, so that two tweens never pull at the same body.
    m_Jump.Kill();
    m_Jump = engine::Tween::Jump(GetObject(), m_TargetingPos, jump.height, jump.duration);
    return m_Jump.Eased(jump.ease).Delayed(jump.delay);
}

void Enemy::Ram(Collider& other) {
    if (IsDead() || !other.HasTag(Keys::Tags_Player)) return;
    // Contact hurts twice as much as the first attack: 40 becomes 80.
    if (const auto hero = other.GetComponent<ITakenDamage>())
        hero->OnHit(GetDamage() * kRamFactor, {}, DamageType2::IMPACT);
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
    // Cleared at the end so that the next timed attack can set its trigger again.
    m_Attacked = false;
    return true;
}

}  // namespace game
