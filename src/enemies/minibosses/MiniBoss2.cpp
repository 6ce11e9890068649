/*
 * Picks at random between chasing and strolling, and breaks off either one to attack. When the
 * main body dies it releases two halves, which run the same states at a smaller scale with attack
 * 1 in place of 0. `IsSub1Boss` tells the two kinds apart, and damage to either kind drains the
 * shared pool in `InGameHealthBarManager`.
 */
#include "enemies/minibosses/MiniBoss2.h"

#include "core/PrefabManager.h"
#include "ui/menus/hud/InGameHealthBarManager.h"

namespace game {
namespace {

constexpr float kScale = 2;
constexpr float kHalfScale = 1.5f;
constexpr float kHalfDelay = 0.2f;
constexpr int kFarthestHalf = 2;
constexpr float kArrival = 0.5f;
constexpr float kLongestWindUp = 0.5f;
constexpr float kShortestAttack = 1.5f;
constexpr float kLongestAttack = 2;
constexpr Stroll kStroll{.radius = 7, .minDistance = 3, .arrival = kArrival};

}  // namespace

void MiniBoss2::Describe(Fields<MiniBoss2>& fields) {
    fields.Inherit<Boss>();
    fields.Operation("CheckSpawnEnemy", &MiniBoss2::CheckSpawnEnemy);
}

void MiniBoss2::BattleCry(float delayTime) {
    Enemy::BattleCry(delayTime);
    SetScale(kScale);
    IsSub1Boss = false;
    // The pool holds the body's health once, and as much again for the two halves, which are each
    // reset with 0.5. A body with 100 gives a pool of 200.
    InGameHealthBarManager::Instance()->FillBossPool(m_MaxHP * 2);
}

void MiniBoss2::OnDamaged(BigNumber damage, DamageType damageType, DamageType2 damageType2) {
    Boss::OnDamaged(damage, damageType, damageType2);
    InGameHealthBarManager::Instance()->DrainBossPool(damage);
}

float MiniBoss2::GetBossCurrentHpPercentage() const {
    // Without a pool value to show, the boss's own percentage is used.
    return InGameHealthBarManager::Instance()->BossPoolPercentage().value_or(Boss::GetBossCurrentHpPercentage());
}

// The halves come before the kill is counted, so that it cannot clear the room.
void MiniBoss2::Dead() {
    // A half must not split again, so it goes straight to `Boss::Dead`.
    if (!IsSub1Boss) {
        CheckSpawnEnemy();
        SetScale(0);
    }
    Boss::Dead();
}

void MiniBoss2::CheckSpawnEnemy() {
    SpawnEnemy();
    SpawnEnemy();
}

void MiniBoss2::SpawnEnemy() {
    // The distance is drawn as a whole number: 0, 1 or 2.
    const Vec3 point = AIRandomNavmeshLocation(static_cast<float>(engine::Random::Range(0, kFarthestHalf + 1)), 0);
    PrefabManager::Instance()->SpawnPool("EnemySpawnEffect", point);
    const auto half = ReleaseEnemy("MiniBoss2_Pet2").As<MiniBoss2>();
    // The release may give nothing, or an enemy of another class; then this half is left out.
    if (!half) return;
    half->SetPosition(point);
    // The qualified call goes past this class's own `BattleCry`, which would give the half the
    // body's scale and fill the shared pool again.
    half->Enemy::BattleCry(kHalfDelay);
    half->SetSub1Boss();
}

void MiniBoss2::SetSub1Boss() {
    IsSub1Boss = true;
    SetScale(kHalfScale);
    ResetHP(0.5f);
    m_EnemyType = EnemyType::CREEP;
}

void MiniBoss2::OnControlStart() {
    Boss::OnControlStart();
    AIDisableToMove();
    ChangeState(engine::Random::Range(0, 2) == 1 ? EnemyMoveRandomState : EnemyChaseState);
}

void MiniBoss2::OnChaseStart() {
    AIEnableToMove();
    m_IsMoving = false;
    m_TargetingPos = GetTargetPlayer();
}

void MiniBoss2::OnChaseExecute() {
    // Both kinds take their range from attack 0, but their readiness from the attack they will
    // fire.
    if (WantsToAttack()) return ChangeState(EnemyAttackState);
    if (!HasArrived(kArrival)) return WalkTo(m_TargetingPos);
    Halt();
    ChangeState(EnemyControlState);
}

void MiniBoss2::OnRandomMoveStart() {
    StartTurnStroll(kStroll);
    m_IsMoving = true;
}

void MiniBoss2::OnRandomMoveExecute() {
    if (IsStillTurning()) return;
    if (WantsToAttack()) return ChangeState(EnemyAttackState);
    if (StraightTurnStroll()) ChangeState(EnemyControlState);
}

void MiniBoss2::OnAttackStart() {
    m_BreakingTime = engine::Random::Range(0.0f, kLongestWindUp);
    StartTimedAttack(engine::Random::Range(kShortestAttack, kLongestAttack));
    m_IsMoving = false;
}

void MiniBoss2::OnAttackExecute() {
    // The order matters: the random wind-up, up to 0.5, must run out before `TimedAttack` is
    // called at all.
    if (CountDown(m_BreakingTime) && TimedAttack("IsAttack")) ChangeState(EnemyControlState);
}

}  // namespace game
