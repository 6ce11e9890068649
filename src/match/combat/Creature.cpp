/*
 * Takes hits and carries status effects for a creature. A hit passes the evade roll, then
 * ExecuteDamage works out its size and type, and OnDamaged shows it, lowers the health and calls
 * Dead at zero. Effects live in m_AddedBuffes: ApplyBuff adds or renews them, OnBuffRunning ticks
 * them and drops those that are over. Since a tick is itself a hit, a creature can die in the
 * middle of that loop.
 */
#include "match/combat/Creature.h"

#include "config/StatConfig.h"
#include "core/GameManager.h"
#include "core/StatType.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Tint.h"
#include "engine/scene/Animator.h"
#include "match/combat/Buff.h"
#include "match/flow/IngameManager.h"

namespace game {
namespace {

constexpr float kFlashTime = 0.25f;
constexpr float kBaseCriticalBonus = 50;  ///< Percent.

}  // namespace

void Creature::Describe(Fields<Creature>& fields) {
    fields.Inherit<IngameObject>();
    fields("m_Animator", &Creature::m_Animator);
    fields("m_MeshRenderers", &Creature::m_MeshRenderers);
    fields("m_ShaderDamaged", &Creature::m_ShaderDamaged);
    fields("m_ShaderOvercharge", &Creature::m_ShaderOvercharge);
    fields("m_ShaderShield", &Creature::m_ShaderShield);
}

void Creature::WhenCreated() {
    m_Collider = GetComponent<Collider>();
    m_Rigidbody = GetComponent<engine::RigidBody>();
    // Comes last so that Init finds the collider and the body in place.
    Init();
}

void Creature::OnHit(BigNumber damage) { OnHit(damage, {}, DamageType2::NONE); }

void Creature::OnHit(BigNumber damage, const StatList& stats, DamageType2 damageType2) {
    OnHit(damage, stats, DamageType::NORMAL, damageType2);
}

void Creature::OnHit(BigNumber damage, const StatList& stats, DamageType damageType, DamageType2 damageType2) {
    // An evade of 30 avoids the hit when the roll falls below 30. An evaded hit shows a zero and
    // returns before the flash.
    if (BonusEvade > 0 && BonusEvade > engine::Random::Range(0, 100)) {
        IngameManager::Instance()->PutHitStatusEffect(0, DamageType::NORMAL, Position());
        return;
    }
    OnShowEffect();
    if (!IsActive()) return;
    damage = ExecuteDamage(damage, stats, damageType);
    OnDamaged(damage, damageType, damageType2);
}

// Also changes the caller's `damageType`, which OnDamaged then shows. The stats are read in order
// and the last one to set the type wins: ice after a critical shows as ice, yet still deals
// critical damage.
BigNumber Creature::ExecuteDamage(BigNumber inputDamage, const StatList& stats, DamageType& damageType) {
    isCrit = false;
    float landBonus = 0;
    float criticalBonus = 0;
    for (const StatConfig& stat : stats) {
        switch (stat.statType) {
            case StatType::ICE: damageType = DamageType::ICE; break;
            case StatType::FIRE: damageType = DamageType::FIRE; break;
            case StatType::POISON: damageType = DamageType::POISON; break;
            case StatType::GROUND_DAMAGE: landBonus += m_LandType == LandType::GROUND ? stat.value : 0; break;
            case StatType::AIR_DAMAGE: landBonus += m_LandType == LandType::FLYING ? stat.value : 0; break;
            case StatType::CRITICAL_DAMAGE: criticalBonus += stat.value; break;
            case StatType::CRITICAL:
                if (RollCritical(engine::TruncateToInt(stat.value))) {
                    isCrit = true;
                    damageType = DamageType::CRITICAL;
                }
                break;
            default: break;
        }
    }
    BigNumber damage = inputDamage;
    // The bonuses multiply, and wait for the whole list so that its order does not matter. 100
    // damage with a land bonus of 20 becomes 120; a critical with 30 extra adds 80 percent of
    // that, which gives 216.
    if (landBonus > 0) damage += damage * landBonus / 100;
    if (isCrit) damage += damage * (criticalBonus + kBaseCriticalBonus) / 100;
    return damage;
}

bool Creature::RollCritical(int chance) {
    // The weights add up to 100, so a chance of 15 stands against 85.
    m_CritChanceTable.AddItem(true, chance);
    m_CritChanceTable.AddItem(false, 100 - chance);
    return m_CritChanceTable.GetRandomItem();
}

void Creature::OnDamaged(BigNumber damage, DamageType damageType, DamageType2) {
    IngameManager::Instance()->PutHitStatusEffect(damage, damageType, Position());
    m_HP -= damage;
    if (m_HP <= 0) Dead();
}

void Creature::OnRunning() {
    m_TakeDamageEffectDuration -= Time::Delta();
    // The flag lets the glow be cleared once, not in every frame after the flash.
    if (m_TakeDamageEffectDuration <= 0 && m_IsShowEffect) OnDisableEffect();
}

void Creature::Flash(Color color) {
    m_IsShowEffect = true;
    // Another hit during a flash starts the time afresh.
    m_TakeDamageEffectDuration = kFlashTime;
    SetGlow(color);
}

void Creature::SetGlow(Color color) {
    for (const auto& model : m_MeshRenderers) engine::Tint::Of(*model).SetFlash(color);
}

void Creature::OnDisableEffect() {
    m_IsShowEffect = false;
    SetGlow(engine::kClear);
}

int Creature::ApplyBuff(const std::shared_ptr<Buff>& buff) {
    for (const auto& held : m_AddedBuffes) {
        // The same source and type do not stack. A three-second burn with one second left goes
        // back to three, and the held buff keeps its own strength.
        if (held->ownerID != buff->ownerID || held->buffType != buff->buffType) continue;
        if (!held->IsPernamentBuff) held->SetTime(buff->GetTime());
        return held->ID();
    }
    // A linked buff is shared as it is and keeps its owner, since that owner's activity decides
    // when it ends. Others are copied, so each victim has its own timer.
    const std::shared_ptr<Buff> attached = buff->IsLinkedBuff() ? buff : GameManager::GetNewBuff(*buff);
    if (!attached) return 0;
    if (!attached->IsLinkedBuff()) attached->ApplyToOwner(this);
    m_AddedBuffes.push_back(attached);
    attached->StartBuff();
    return attached->ID();
}

void Creature::RemoveBuff(const std::shared_ptr<Buff>& buff) {
    // A copy: the argument may be the list's own entry.
    const std::shared_ptr<Buff> leaving = buff;
    // Removed before it is ended, and ended only if it was still held, so EndBuff cannot run twice
    // for one entry.
    if (std::erase(m_AddedBuffes, leaving) > 0) leaving->EndBuff();
}

// Goes through RemoveBuff, not a plain clear, so that each EndBuff takes back its slow or bonus.
void Creature::ClearBuff() {
    while (!m_AddedBuffes.empty()) RemoveBuff(m_AddedBuffes.front());
}

void Creature::OnBuffRunning() {
    for (size_t i = 0; i < m_AddedBuffes.size();) {
        // A copy: a lethal tick empties the list from inside the update.
        const std::shared_ptr<Buff> buff = m_AddedBuffes[i];
        // The time of a linked buff does not count here; it leaves once its owner is inactive.
        if (!buff->IsLinkedBuff()) buff->Update();
        if (buff->IsLinkedBuff() ? buff->IsOwnerDeactive() : buff->IsOverTime()) {
            // The index stays, because the next buff moves into this place.
            RemoveBuff(buff);
        } else {
            ++i;
        }
    }
}

void Creature::SetSlowRate(float amount) {
    m_Movement->SetSlowRate(amount);
    // A slow of 30 percent plays the animation at 0.7.
    UpdateSpeedToAnimation(1 - amount / 100);
}

void Creature::UpdateSpeedToAnimation(float rate) {
    if (m_Animator) m_Animator->SetFloat("Speed", rate);
}

void Creature::RefreshAllStats() {
    // Slow and speed go through their setters because the movement and the animator hold values of
    // their own. The list of buffs is not touched; ClearBuff does that.
    SetSlowRate(0);
    SetBonusSpeed(0);
    m_BonusMaxHP = m_BonusInDamage = m_BonusOutDamage = m_ReduceInDamage = m_ReduceOutDamage = 0;
    BonusBossDamage = BonusAirDamage = BonusGroundDamage = BonusCritical = BonusCriticalDamage = 0;
    BonusEvade = BonusShield = BonusShieldRegenRate = BonusExtraLife = 0;
    BonusImpactDamageReduction = BonusBulletDamageReduction = BonusGoldDrop = BonusFoodDrop = 0;
    BonusAttackPoint = BonusHPPoint = BonusShieldPoint = 0;
}

}  // namespace game
