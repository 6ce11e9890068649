#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "config/Movement.h"
#include "core/ChanceTable.h"
#include "core/IngameObject.h"

namespace engine {
class Animator;
class NavAgent;
class RigidBody;
}  // namespace engine

namespace game {

/// Whatever fights in a level: the hero, the pets and the enemies. It holds the bonus stats, the status effects and the
/// hit chain, of which subclasses replace single steps.
class Creature : public IngameObject {
public:
    static void Describe(Fields<Creature>& fields);

    bool IsDead() const override { return IsDeactive() || m_HP <= 0; }

    // The hit chain: evade, flash, `ExecuteDamage`, `OnDamaged`, `Dead`.

    void OnHit(BigNumber damage) override;
    void OnHit(BigNumber damage, const StatList& stats, DamageType2 damageType2) override;
    void OnHit(BigNumber damage, const StatList& stats, DamageType damageType, DamageType2 damageType2) override;
    /// The damage after the attacker's stats, which may also change how the hit is shown.
    virtual BigNumber ExecuteDamage(BigNumber inputDamage, const StatList& stats, DamageType& damageType);
    void OnDamaged(BigNumber damage, DamageType damageType, DamageType2 damageType2) override;
    virtual void Dead() { ClearBuff(); }
    void SetImmunityTime(float time) { m_TakeDamageImmunityDuration = time; }

    // Status effects. A second one of the same source and kind only renews the first.

    int ApplyBuff(const std::shared_ptr<Buff>& buff) override;
    void RemoveBuff(const std::shared_ptr<Buff>& buff) override;
    void ClearBuff();

    // Speed, in percent.

    /// The record in use.
    virtual const Movement& GetMovement() const { return *m_Movement; }
    void AddBonusMoveSpeed(float amount) { m_Movement->AddBonusSpeed(amount); }
    void SubtractBonusSpeed(float amount) { m_Movement->SubtractBonusSpeed(amount); }
    void SetBonusSpeed(float amount) { m_Movement->SetBonusSpeed(amount); }
    void AddSlowRate(float amount) { SetSlowRate(m_Movement->slowRate + amount); }
    void SubtractSlowRate(float amount) { SetSlowRate(m_Movement->slowRate - amount); }
    void SetSlowRate(float amount);

    // Damage and health modifiers, in percent.

    virtual float GetBonusIncomingDamage() const { return m_BonusInDamage; }
    void AddBonusIncomingDamage(float amount) { m_BonusInDamage += amount; }
    void SubtractBonusIncomingDamage(float amount) { m_BonusInDamage -= amount; }
    void SetBonusIncomingDamage(float amount) { m_BonusInDamage = amount; }
    virtual float GetBonusOutcomingDamage() const { return m_BonusOutDamage; }
    void AddBonusOutcomingDamage(float amount) { m_BonusOutDamage += amount; }
    void SubtractBonusOutcomingDamage(float amount) { m_BonusOutDamage -= amount; }
    void SetBonusOutcomingDamage(float amount) { m_BonusOutDamage = amount; }
    virtual float GetReduceIncomingDamage() const { return m_ReduceInDamage; }
    void AddReduceIncomingDamage(float amount) { m_ReduceInDamage += amount; }
    void SubtractReduceIncomingDamage(float amount) { m_ReduceInDamage -= amount; }
    void SetReduceIncomingDamage(float amount) { m_ReduceInDamage = amount; }
    virtual float GetReduceOutcomingDamage() const { return m_ReduceOutDamage; }
    void AddReduceOutcomingDamage(float amount) { m_ReduceOutDamage += amount; }
    void SubtractReduceOutcomingDamage(float amount) { m_ReduceOutDamage -= amount; }
    void SetReduceOutcomingDamage(float amount) { m_ReduceOutDamage = amount; }
    virtual float GetBonusMaxHP() const { return m_BonusMaxHP; }
    void AddBonusMaxHP(float amount) { m_BonusMaxHP += amount; }
    void SubtractBonusMaxHP(float amount) { m_BonusMaxHP -= amount; }
    void SetBonusMaxHP(float amount) { m_BonusMaxHP = amount; }
    virtual void AddBonusRateOfFire(float /*value*/) {}
    /// Takes everything back to 0, but for the double shot.
    void RefreshAllStats();

    // What equipment, gears and talents add up to: percent, and then points.

    float BonusBossDamage = 0;
    float BonusEvade = 0;
    float BonusAirDamage = 0;
    float BonusGroundDamage = 0;
    float BonusShield = 0;
    float BonusCritical = 0;
    float BonusCriticalDamage = 0;
    float BonusDoubleShot = 0;
    float BonusExtraLife = 0;
    float BonusImpactDamageReduction = 0;
    float BonusBulletDamageReduction = 0;
    float BonusGoldDrop = 0;
    float BonusFoodDrop = 0;
    float BonusShieldRegenRate = 0;
    int BonusAttackPoint = 0;
    int BonusHPPoint = 0;
    int BonusShieldPoint = 0;

protected:
    void WhenCreated() override;
    /// Status effects end here too: a slow must not outlast its victim in a movement record that others share.
    void WhenDisabled() override { ClearBuff(); }

    virtual void InitData() {}
    /// Once a frame: ends the hit flash when its time is up.
    virtual void OnRunning();
    virtual void OnBuffRunning();
    virtual void OnShowEffect() { Flash(m_ShaderDamaged); }
    virtual void OnDisableEffect();
    void Flash(Color color);
    /// Lights its models up until further notice.
    void SetGlow(Color color);
    void UpdateSpeedToAnimation(float rate);

    Ref<engine::RigidBody> m_Rigidbody;
    Ref<Collider> m_Collider;
    Ref<engine::Animator> m_Animator;
    Ref<engine::NavAgent> m_AI;
    std::vector<Ref<Object>> m_MeshRenderers;  ///< The models that flash.
    Color m_ShaderDamaged = engine::kWhite;
    Color m_ShaderOvercharge = Color::FromBytes(255, 200, 60);
    Color m_ShaderShield = Color::FromBytes(42, 212, 255);

    Movement m_OwnMovement;
    Movement* m_Movement = &m_OwnMovement;    ///< An enemy points it at the record of its kind.
    BigNumber m_PreviousHP;                   ///< Just before the last hit.
    float m_TakeDamageEffectDuration = 0.1f;  ///< Seconds left of the hit flash.
    float m_TakeDamageImmunityDuration = 1;   ///< Seconds left in which the hero cannot be hurt.
    bool m_IsShowEffect = false;
    bool IsPushBack = false;
    bool IsHoldingAttack = false;

private:
    bool RollCritical(int chance);

    std::vector<std::shared_ptr<Buff>> m_AddedBuffes;
    ChanceTable<bool> m_CritChanceTable;  ///< Never emptied: the chance is pooled over every hit of its life.
    bool isCrit = false;
    float m_BonusInDamage = 0;
    float m_BonusOutDamage = 0;
    float m_ReduceInDamage = 0;
    float m_ReduceOutDamage = 0;
    float m_BonusMaxHP = 0;
};

}  // namespace game
