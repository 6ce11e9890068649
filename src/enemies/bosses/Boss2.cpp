/*
 * Works through a fixed queue of moves, with a different queue in the second stage. Each move ends
 * by entering the control state, whose start at once takes the next entry. A move first finishes
 * its turn, and only then walks, dashes, fires or leaps.
 */
#include "enemies/bosses/Boss2.h"

#include "core/PrefabManager.h"
#include "enemies/framework/EnemyAttackBehavior.h"
#include "engine/physics/Collider.h"

namespace game {
namespace {

constexpr float kScale = 1.5f;
constexpr float kRestTime = 1;
constexpr float kFarthestFromHero = 12;
constexpr float kNearestToHero = 8;
constexpr float kDashFactor = 4;
constexpr float kAttackTime = 2.5f;
constexpr float kJumpRest = 2;
constexpr Jump kJump{.height = 2.5f, .duration = 0.8f, .delay = 0.8f};

constexpr auto kWalk = &Enemy::EnemyMoveRandomState;
constexpr auto kFire = &Enemy::EnemyAttackState;
constexpr auto kDash = &Enemy::EnemyChaseState;
constexpr auto kLeap = &Enemy::EnemyJumpState;
// Both queues need the same length, because `ChangeEnemyState` picks one with a conditional
// expression, and arrays of different sizes are different types.
constexpr std::array kDefaultQueue{kWalk, kFire, kWalk, kFire, kDash, kWalk, kLeap};
constexpr std::array kAngryQueue{kDash, kLeap, kDash, kLeap, kWalk, kFire, kFire};

}  // namespace

void Boss2::BattleCry(float delayTime) {
    Enemy::BattleCry(delayTime);
    SetScale(kScale);
    m_AttackRange = Behavior(0).GetAttackRange();
    m_MaxBossStage = 2;
    m_BossHpStage = {100, 50, 0};
    m_CurrentBehaviorIndex = 0;
}

void Boss2::OnControlStart() {
    Boss::OnControlStart();
    Halt();
    ChangeEnemyState();
}

// The index runs on when the stage changes: after three moves of the first queue, the angry one
// begins at its fourth entry, the leap.
void Boss2::ChangeEnemyState() {
    const auto& queue = m_CurrentBossStage == 2 ? kAngryQueue : kDefaultQueue;
    ChangeState(*queue[m_CurrentBehaviorIndex++ % queue.size()]);
}

void Boss2::Stride(float factor) {
    SetPosition(engine::MoveTowards(Position(), m_TargetingPos, GetMovement().moveSpeed * factor * Time::Delta()));
}

void Boss2::OnRandomMoveStart() {
    StartTurning(AIRandomNavmeshLocation(PlayerTransform(), kFarthestFromHero, kNearestToHero));
    m_TrackingTime = kRestTime;
}

void Boss2::OnRandomMoveExecute() {
    if (IsStillTurningToWalk()) return;
    Stride(1);
    if (HasRested()) ChangeState(EnemyControlState);
}

// The dash aims a full attack range ahead, even past a hero who is nearer. With the boss already
// on top of him there may be no direction, so the aim is shifted, by at least 0.2 in z even when
// the shift in x is 0.
Vec3 Boss2::GetTargetForDash() const {
    Vec3 hero = HeroPosition();
    if (GetDistanceToTarget(hero) <= kArrived) {
        hero.x += static_cast<float>(engine::Random::Range(-2, 2));
        hero.z += engine::Random::Range(0.2f, 1.0f);
    }
    return CutAtWall(Position() + engine::Normalized(engine::Flat(hero - Position())) * m_AttackRange);
}

void Boss2::OnChaseStart() {
    StartTurning(GetTargetForDash());
    StartTimedAttack(kRestTime);
}

void Boss2::OnChaseExecute() {
    if (IsStillTurningToWalk()) return;
    // It can fire more than once on the way; arriving sets `m_Attacked`, which ends the shooting
    // for the rest that follows.
    if (!m_Attacked && Behavior(0).IsReadyToAttack()) Fire(0);
    Stride(kDashFactor);
    if (!HasArrived()) return;
    m_Attacked = true;
    TurnToward(HeroPosition());
    if (HasRested()) ChangeState(EnemyControlState);
}

void Boss2::OnAttackStart() {
    StartTurning(GetTargetPlayer());
    StartTimedAttack(kAttackTime);
}

void Boss2::OnAttackExecute() {
    if (IsStillTurning()) return;
    FaceHero();
    if (TimedAttack("IsAttack1")) ChangeState(EnemyControlState);
}

void Boss2::OnJumpStart() {
    StartTurning(GetTargetPlayer());
    StartTimedAttack(kJumpRest);
    m_Collider->SetEnabled(false);
    // Here `m_Tracking` stands for having landed. Until `Land` sets it, `OnJumpExecute` cannot end
    // the move, and `HasRested` is not even asked.
    m_Tracking = false;
}

void Boss2::OnJumpExecute() {
    if (IsStillTurning()) return;
    if (BeginAttackOnce()) {
        SetTrigger("IsAttack3");
        StartJump(kJump).OnComplete([this] { Land(); });
    }
    if (m_Tracking && HasRested()) ChangeState(EnemyControlState);
}

void Boss2::Land() {
    m_Collider->SetEnabled(true);
    m_Tracking = true;
    ShakeCamera();
    Fire(engine::Random::Range(5, 7));
    PrefabManager::Instance()->SpawnPool("Boss2JumpEffect", Position());
}

}  // namespace game
