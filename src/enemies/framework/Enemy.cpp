/*
 * Sets an enemy up at each activation and drives it frame by frame. BattleCry loads the table
 * data, rebuilds the state machine and ends in the delay state; when that runs out, control
 * begins, and the states call the hooks that a class overrides. InitData has to come before
 * whatever uses the collider, the ranges or the machine. Health, gold and attacks are looked up
 * through the enemy's row.
 */
#include "enemies/framework/Enemy.h"

#include "config/GameData.h"
#include "core/GameManager.h"
#include "core/GameModes.h"
#include "core/PrefabManager.h"
#include "core/Utilss.h"
#include "enemies/framework/EnemyAttackBehavior.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Animator.h"
#include "engine/scene/World.h"
#include "match/flow/IngameManager.h"
#include "profile/MatchData.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"

namespace game {
namespace {

constexpr float kSpawnScatter = 0.5f;
constexpr int kLevelsPerDifficulty = 4;
constexpr int kEndlessLevel = 2;
constexpr int kHeroicEndlessLevel = 10;
constexpr int kGoldPerFood = 10;

/// An enemy that is placed with its room starts short-sighted, so that the hero has a moment to look around.
constexpr float kStartRange = 2;
constexpr float kRangeGrowthTime = 5;

/// Enemies of one id share a record, so that slowing one slows them all.
struct SharedMovements {
    // A map keeps its entries in place as others are added, so the pointers that enemies hold in
    // m_Movement stay valid.
    std::map<int, Movement> byEnemyId;
};

}  // namespace

void Enemy::Describe(Fields<Enemy>& fields) {
    fields.Inherit<Creature>();
    fields("m_EnemyID", &Enemy::m_EnemyID);
    fields("m_EnemyType", &Enemy::m_EnemyType);
    fields("m_AttackBehavior", &Enemy::m_AttackBehavior);
    fields("m_HealthBarPos", &Enemy::m_HealthBarPos);
    fields.Operation("Event_Attack", &Enemy::Event_Attack);
}

void Enemy::WhenCreated() {
    m_IngameType = IngameType::ENEMY;
    if (!m_AttackBehavior) m_AttackBehavior = GetObject().Child("Attacks");
    if (!m_HealthBarPos) m_HealthBarPos = GetObject().Child("HealthBar");
    if (const Ref<Object> model = GetObject().Child("Model"); model && m_MeshRenderers.empty())
        m_MeshRenderers = {model};
    // The attacks are handed the animator before the first activation looks for it.
    InitAnimator();
    Creature::WhenCreated();
}

void Enemy::WhenDisabled() {
    Creature::WhenDisabled();
    RemoveHealthBar();
}

void Enemy::BattleCry(float delayTime) {
    // Has to precede InitData, whose LoadDataConfig reads the level set here.
    InitLevelDifficulty(IngameManager::Instance()->GetMatchData().GetLevelDifficulty());
    InitData();
    m_Collider->SetEnabled(true);
    IsHideOnRadar = false;
    for (const auto& behavior : m_EnemyAttackBehaviors) behavior->Active(true);
    SetPosition(Utilss::AIRandomLocation(Position(), kSpawnScatter));
    // Taken after the scatter, so it is the point where the enemy really stands.
    m_SaveSpawnPoint = Position();
    m_IsSaveSapwnPoint = true;
    // Comes after InitData, as InitStateMachine puts in a fresh machine and would wipe out the
    // delay state.
    StartDelayControl(delayTime);
    RegisterInScene();
}

void Enemy::StartDelayControl(float delayTime) {
    m_DelayStart = delayTime;
    ChangeState(EnemyDelayState);
}

void Enemy::InitLevelDifficulty(LevelDifficulty levelDifficulty) {
    // A difficulty outside the range leaves the earlier level bonus as it was.
    if (levelDifficulty < LevelDifficulty::NORMAL || levelDifficulty > LevelDifficulty::CRAZY) return;
    m_LevelFromDifficulty = kLevelsPerDifficulty * static_cast<int>(levelDifficulty);
}

void Enemy::InitData() {
    LoadDataConfig(m_LevelFromDifficulty);
    InitStateMachine();
    InitNavMesh();
    InitAnimator();
    InitRigidbody();
    InitCollider();
}

const EnemyDataConfig& Enemy::Config() const {
    const EnemyDataConfig* config = GameData::Instance()->GetEnemyData(m_EnemyID);
    if (!config) throw engine::ContentError(fmt::format("there is no enemy row {}", m_EnemyID));
    return *config;
}

void Enemy::LoadDataConfig(int levelFromDifficulty) {
    PlayerProfile& profile = ProfileManager::MyProfile();
    // The order matters from here: the level feeds GetHP, the attacks must exist before
    // Behavior(0) is asked for its range, and ResetDataConfig reads both maximum ranges.
    m_Level = WorkOutLevel(levelFromDifficulty);
    const int gold = GameData::Instance()->GetGoldDropByEnemy(Config().igcDrop, profile.GetSelectedWorld());
    m_IgcDrop = gold;
    // Whole division: 37 gold gives 3 food, and 5 gold gives 0, which is raised to 1.
    m_FoodDrop = std::max(1, gold / kGoldPerFood);
    InitAttackBehaviors();
    m_MaxDetectRange = Config().detectRange;
    m_MaxAttackRange = Behavior(0).GetAttackRange();
    ResetDataConfig();
    // The difficulty is a percentage, so 150 turns a health of 200 into 300. It is applied last
    // because ResetDataConfig sets the health afresh from the row.
    m_HP = m_MaxHP = m_MaxHP * profile.GetDifficultyPoint() / 100;
}

void Enemy::ResetDataConfig() {
    const EnemyDataConfig& config = Config();
    // Only the first enemy of an id copies the row's movement; later ones get the existing record,
    // with any change made to it since.
    m_Movement = &engine::Use<SharedMovements>().byEnemyId.try_emplace(m_EnemyID, config.movement).first->second;
    m_EXP = config.exp;
    m_HP = m_MaxHP = config.GetHP(m_Level);
    m_DyingTime = 0;
    ResetRanges();
}

// In endless mode a heroic run at stage 3 gives 10 + 3 = 13 to a common enemy and 10 to a boss.
// Other modes than the two named keep the present level.
int Enemy::WorkOutLevel(int levelFromDifficulty) const {
    const bool isBoss = m_EnemyType == EnemyType::BOSS;
    const Ref<IngameManager> match = IngameManager::Instance();
    switch (GameManager::Instance()->GetGameMode()) {
        case GameMode::CAMPAIGN: return isBoss ? 1 : levelFromDifficulty + match->GetCurrentEnemyLevel(Config().world);
        case GameMode::ENDLESS: {
            const bool isHeroic = GameManager::Instance()->GetEndlessDifType() == EndlessDifficulty::HEROIC;
            return (isHeroic ? kHeroicEndlessLevel : kEndlessLevel) + (isBoss ? 0 : match->GetCurrentEndlessStage());
        }
        default: return m_Level;
    }
}

void Enemy::InitAttackBehaviors() {
    m_EnemyAttackBehaviors.clear();
    const std::vector<int>& attacks = Config().attacks;
    for (int i = 0; i < m_AttackBehavior->ChildCount(); ++i) {
        // A child beyond the end of the row's list counts as missing and throws, even if it is
        // inactive.
        const auto* row = i < std::ssize(attacks) ? GameData::Instance()->GetEnemyAttackData(attacks[i]) : nullptr;
        if (!row) throw engine::ContentError(fmt::format("enemy {} has no row for its attack {}", m_EnemyID, i));
        const Object& child = m_AttackBehavior->ChildAt(i);
        const auto behavior = child.GetComponent<EnemyAttackBehavior>();
        behavior->Init(*row, this, m_Animator);
        // Inactive children leave no gap: if the second of three is off, the third gets index 1.
        if (child.IsActiveSelf()) m_EnemyAttackBehaviors.push_back(behavior);
    }
}

void Enemy::ResetRanges() {
    m_UpRangeTime = 0;
    const bool startsShort = m_IsSpawnedInstance && m_EnemyType != EnemyType::TOWER;
    m_DetectRange = startsShort ? kStartRange : m_MaxDetectRange;
    m_AttackRange = startsShort ? kStartRange : m_MaxAttackRange;
}

void Enemy::GrowRanges() {
    m_UpRangeTime += Time::Delta();
    // Half way, at 2.5 seconds, the curve stands at 0.5, so a maximum range of 10 has grown from 2
    // to 6.
    const float grown = engine::SmoothStep(0, 1, m_UpRangeTime / kRangeGrowthTime);
    m_DetectRange = engine::Lerp(kStartRange, m_MaxDetectRange, grown);
    m_AttackRange = engine::Lerp(kStartRange, m_MaxAttackRange, grown);
}

void Enemy::InitStateMachine() {
    m_StateMachine = StateMachine<Enemy>(*this);
    m_StateMachine.SetCurrentState(EnemyWaitState);
    m_StateMachine.SetGlobalState(EnemyGlobalState);
}

void Enemy::InitAnimator() {
    if (!m_Animator) m_Animator = GetComponentInChildren<engine::Animator>();
}

void Enemy::InitRigidbody() { m_Rigidbody = GetComponent<engine::RigidBody>(); }

void Enemy::InitCollider() { m_Collider = GetComponent<Collider>(); }

void Enemy::EachFrame() {
    // The states run first, so the animator gets this frame's m_IsMoving.
    m_StateMachine.Update();
    if (m_Animator) m_Animator->SetBool("IsMove", m_IsMoving);
    if (m_IsSpawnedInstance && m_UpRangeTime < kRangeGrowthTime) GrowRanges();
}

void Enemy::OnRunning() {
    Creature::OnRunning();
    OnWeaponRunning();
    OnBuffRunning();
}

void Enemy::OnWeaponRunning() {
    for (const auto& behavior : m_EnemyAttackBehaviors) {
        if (behavior->IsRecharging()) behavior->OnRunning();
    }
}

void Enemy::OnDelayExecute() {
    if (CountDown(m_DelayStart)) ChangeState(EnemyControlState);
}

void Enemy::OnControlStart() {
    // IsNewHitDamage compares with this value, so only health lost since control began counts as a
    // new hit.
    SaveHpCheck();
    m_IsSaveSapwnPoint = true;
}

void Enemy::Reset() {
    m_Collider->SetEnabled(true);
    if (m_AI) m_AI->SetEnabled(true);
    if (m_Rigidbody) m_Rigidbody->SetUseGravity(false);
    ResetDataConfig();
    ReloadAll();
    // The enemy is reused, and lightning chains from its last life must not count as having passed
    // through it.
    m_ChainID.clear();
    IsPushBack = m_IsMoving = false;
}

Ref<Enemy> Enemy::ReleaseEnemy(std::string_view name) const {
    const Ref<Object> object = PrefabManager::Instance()->SpawnEnemyPool(name, engine::Flat(Position()));
    return object ? object->GetComponent<Enemy>() : nullptr;
}

// Needs an animator, as does SetTrigger; EachFrame alone can do without one.
void Enemy::PlayAnim(std::string_view clipName) { m_Animator->Play(clipName); }

void Enemy::SetTrigger(std::string_view trigger) { m_Animator->SetTrigger(trigger); }

}  // namespace game
