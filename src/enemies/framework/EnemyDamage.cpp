/*
 * Takes an enemy from a hit to its return to the pool. OnHit either kills at once through death
 * touch or lets Creature work out the damage, then shows the health bar or collapses the enemy. A
 * death leads through the dying state, which lasts m_DyingTime, to the dead state, which holds the
 * corpse before despawning it. Dead pays experience, drops and the kill; running into the map
 * border counts the kill but pays neither of the others.
 */
#include "config/StatConfig.h"
#include "core/Keys.h"
#include "core/MissionTargets.h"
#include "core/PrefabManager.h"
#include "core/StatType.h"
#include "enemies/framework/Enemy.h"
#include "enemies/framework/EnemyAttackBehavior.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "match/flow/IngameManager.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "ui/menus/hud/InGameHealthBar.h"

namespace game {
namespace {

constexpr float kCorpseTime = 5;
constexpr float kCorpseDrag = 15;
constexpr float kLeastGold = 0.95f;
constexpr float kMostGold = 1.05f;

}  // namespace

void Enemy::OnHit(BigNumber damage, const StatList& stats, DamageType damageType, DamageType2 damageType2) {
    // Two shots can land in one step; only the first may pay for the kill.
    if (m_HP <= 0) return;
    if (RollDeathTouch(stats)) {
        // Creature::OnHit is skipped on this path, so the health is emptied and Dead called by
        // hand.
        m_HP = 0;
        Dead();
        RemoveHealthBar();
        return;
    }
    Creature::OnHit(damage, stats, damageType, damageType2);
    IsDead() ? Collapse() : ShowHealthBar();
}

bool Enemy::RollDeathTouch(const StatList& stats) const {
    // Chances from several stats add up: 3 and 2 make a 5 percent chance, which only creeps are
    // subject to.
    float chance = 0;
    for (const StatConfig& stat : stats) {
        if (stat.statType == StatType::DEATH_TOUCH) chance += stat.value;
    }
    return chance > 0 && m_EnemyType == EnemyType::CREEP && engine::Random::Range(0.0f, 100.0f) < chance;
}

BigNumber Enemy::ExecuteDamage(BigNumber inputDamage, const StatList& stats, DamageType& damageType) {
    BigNumber damage = Creature::ExecuteDamage(inputDamage, stats, damageType);
    for (const StatConfig& stat : stats) {
        const bool applies = stat.statType == StatType::DAMAGE_TO_BOSS && m_EnemyType == EnemyType::BOSS;
        // Each bonus builds on the one before: 100 damage with two stats of 10 becomes 110, then
        // 121.
        if (applies) damage += damage * stat.value / 100;
    }
    return damage;
}

BigNumber Enemy::GetDamage() const {
    // The first attack stands for the whole enemy; Ram bases its contact damage on this too.
    return m_EnemyAttackBehaviors.empty() ? BigNumber::ZERO : Behavior(0).GetDamage();
}

void Enemy::ShowHealthBar() {
    // The bar is taken from the pool at the first need and kept until RemoveHealthBar.
    if (!m_EnemyHealthBar) {
        const Ref<Object> bar = PrefabManager::Instance()->SpawnPool("PrefabHealthBar", Position());
        if (!bar) return;
        m_EnemyHealthBar = bar->GetComponent<InGameHealthBar>();
        m_EnemyHealthBar->SetParentObject(this);
        if (m_HealthBarPos) m_EnemyHealthBar->SetOffset({0, m_HealthBarPos->Position().y, FloatingBar::kLead});
    }
    m_EnemyHealthBar->Show();
}

void Enemy::SetHealthBarShown(bool isShown) {
    if (m_EnemyHealthBar) isShown ? m_EnemyHealthBar->Show() : m_EnemyHealthBar->Hide();
}

void Enemy::RemoveHealthBar() {
    // The field is cleared before the despawn, so a second call does nothing and a later hit can
    // take a new bar.
    if (const Ref<InGameHealthBar> bar = std::exchange(m_EnemyHealthBar, nullptr)) bar->Despawn();
}

void Enemy::Collapse() {
    AIDisableToMove();
    ChangeState(EnemyDyingState);
    RemoveHealthBar();
}

void Enemy::WhenTriggerEntered(Collider& other) {
    const bool isSmall = m_EnemyType == EnemyType::CREEP || m_EnemyType == EnemyType::MEDIUM;
    // The IsDead test keeps a corpse that touches the border from being counted as a second kill.
    if (!isSmall || IsDead() || !other.HasTag(Keys::Tags_MapBorder)) return;
    m_HP = 0;
    Collapse();
    IngameManager::Instance()->MarkKill(1);
}

void Enemy::Dead() {
    Creature::Dead();
    for (const auto& behavior : m_EnemyAttackBehaviors) behavior->StopAttack();
    m_Collider->SetEnabled(false);
    AIDisableToMove();
    PayExperience();
    IngameManager::Instance()->ExecuteEnemyDeadDrop(*this);
    ChangeState(EnemyDyingState);
    IngameManager::Instance()->MarkKill(1);
    if (m_EnemyType == EnemyType::BOSS) ProfileManager::MyProfile().NotifyMission(MissionTargetID::KILLED_BOSS, "1");
    Bleed();
}

void Enemy::PayExperience() const {
    PlayerProfile& profile = ProfileManager::MyProfile();
    const float bonus = static_cast<float>(profile.GetBonusEXPByVip() + profile.GetBonusEXPByPremiumMember());
    // The two bonuses are percentages that add up, and the fraction is dropped: 20 and 30 on 15
    // experience give 7.5, so 22 is paid.
    IngameManager::Instance()->AddInstageEXP(m_EXP + engine::TruncateToInt(bonus / 100 * m_EXP));
}

// A drop of 200 yields 190 to 210, and even a drop of 0 yields 1.
BigNumber Enemy::GetIGC() const { return (m_IgcDrop * engine::Random::Range(kLeastGold, kMostGold)).max(1); }

void Enemy::Bleed() const {
    const bool isMachine = m_MaterialType == ObjectMaterialType::METAL;
    if (!isMachine) PrefabManager::Instance()->SpawnBloodPool(engine::Flat(Position()));
    IngameManager::Instance()->PutEffect(isMachine ? "BloodExMachine" : "BloodEx", Position());
}

// Ends a running jump, which would otherwise go on moving the body.
void Enemy::OnDyingStart() { m_Jump.Kill(); }

void Enemy::OnDyingExecute() {
    if (CountDown(m_DyingTime)) ChangeState(EnemyDeadState);
}

void Enemy::OnDeadStart() {
    m_DeadTimer = kCorpseTime;
    // Enemies that came through Collapse at the border never ran Dead, so their collider is
    // switched off here.
    m_Collider->SetEnabled(false);
    if (m_Rigidbody) {
        m_Rigidbody->SetDrag(kCorpseDrag);
        m_Rigidbody->SetUseGravity(true);
    }
    AIDisableToMove();
    SetTrigger("IsDie");
}

void Enemy::OnDeadExecute() {
    if (!CountDown(m_DeadTimer)) return;
    // Scene bookkeeping and the enemy's own state are cleared before the object goes back to the
    // pool for reuse.
    UnregisterInScene();
    Reset();
    PrefabManager::Instance()->DespawnPool(&GetObject());
}

float Enemy::GetHPCurrentPercentByState(float percentHigh, float percentLow, int state) const {
    if (state == 0) return 0;
    // Gives the place of the health within a band: with 1000 at most and a band from 70 down to
    // 30, 700 is 100, 500 is 50 and 300 is 0. The result is not clamped outside the band, and the
    // two bounds must differ.
    return ((m_HP - m_MaxHP * percentLow / 100) / (m_MaxHP * (percentHigh - percentLow) / 100) * 100).ToFloat();
}

}  // namespace game
