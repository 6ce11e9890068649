#pragma once

#include <memory>
#include <vector>

#include "config/StatConfig.h"
#include "core/BigNumber.h"
#include "engine/base/Signal.h"
#include "match/hero/EquipmentItem.h"

namespace engine {
struct Material;
}

namespace game {

class Buff;
class ParticleSystems;
class ShootPattern;
struct BulletInfo;
struct WeaponConfigData;

/// What a weapon tells of itself.
class IWeaponInterface {
public:
    virtual Vec3 GetGunPos() const = 0;
    virtual Vec3 GetFireDirection() const = 0;
    virtual int GetBulletAmount() const = 0;
    virtual BigNumber GetDamage() const = 0;
    virtual float GetReloadTime() const = 0;

protected:
    ~IWeaponInterface() = default;
};

/// What a hero or a drone fires with. It turns its table row, its level and rank and its owner's gears into a damage, a
/// rate of fire and one description of its bullets, and hands those to its shoot patterns at every shot.
/// Its owner calls `Init` and `InitWeapon`, and then in every frame `OnRunning` and, when it is ready, `Fire`.
class Weapon : public EquipmentItem, public IWeaponInterface {
public:
    static void Describe(Fields<Weapon>& fields);

    virtual void InitWeapon(const WeaponConfigData& config);
    const WeaponConfigData& GetWeaponDataConfig() const { return *m_WeaponDataConfig; }

    // Firing.

    virtual void OnRunning(float deltaTime);
    virtual bool IsReadyToShoot() const { return m_CurrentReloadTime <= 0 && IsReady && !IsHoldingFire; }
    virtual void Fire();
    virtual void FireSubWeapon();
    /// Ends the shots that its patterns are in the middle of.
    void StopFire();
    void StopPrefireEffect() { DoShootDoneEvent(); }
    virtual void StartOvercharge() {}

    // Aim.

    Ref<Object> FirePoint() const { return m_FirePos; }
    Vec3 GetGunPos() const final { return m_FirePos->Position(); }
    void SetFirePos(Vec3 position) { m_FirePos->SetPosition(position); }
    Vec3 GetFireDirection() const override { return Forward(); }
    /// Ignored: a weapon fires the way that it points.
    void SetFireDirection(Vec3) {}

    // Rate of fire, in shots a second. A shorter reload cuts the countdown; a longer one leaves it.

    /// Also starts a full reload.
    void InitRateOfFire(float rate);
    void AddBonusRateOfFire(float rate);
    void AddBonusRateOfFirePercent(float percent) { AddBonusRateOfFire(m_RateOfFire * percent / 100); }
    float GetRateOfFire() const { return m_RateOfFire + m_BonusROF; }
    void UpdateReloadTime() { ChangeReloadTime(1 / GetRateOfFire()); }
    void ChangeReloadTime(float time);
    float GetReloadTime() const final { return m_ReloadTime; }
    float GetCurrentReloadTime() const { return m_CurrentReloadTime; }
    void SetCurrentReloadTime(float time) { m_CurrentReloadTime = time; }

    // Strength.

    /// Its own and its owner's, with the bonuses of both.
    BigNumber GetDamage() const override;
    int GetBulletAmount() const final { return m_SpreadAmount; }
    int GetIngameLevel() const { return m_IngameLevel; }
    /// Takes effect at `UpdateIngameLevel`.
    void SetIngameLevel(int level) { m_IngameLevel = level; }
    virtual void UpdateIngameLevel() { ExecuteIngameLevel(m_IngameLevel); }

    // What ranks and gears add.

    void ApplyStatConfig(const StatConfig& stat);
    /// The status effect that its bullets carry for that stat, made on first use; empty if the stat has none.
    std::shared_ptr<Buff> GetBuff(const StatConfig& stat);
    void ActiveDoubleShot(float value);
    void AddShootPattern(Ref<ShootPattern> pattern);
    const BulletInfo& GetBulletInfo() const { return *m_BulletInfo; }
    void SetBulletInfo(std::shared_ptr<BulletInfo> info);
    /// Percent.
    float GetDoubleShotChance() const;
    bool IsGoodToDoubleShot() const;

    /// Repaints its model.
    void SetShader(const engine::Material& shader);

    engine::Signal<> onStartShootEvent;
    engine::Signal<> onShootDoneEvent;
    Ref<Object> m_FireTarget;  ///< Whom its owner is aiming at.
    bool IsHoldingFire = false;

protected:
    virtual void ExecuteIngameLevel(int /*level*/) {}
    /// Of the damage that its row and level give it, so that such steps never compound.
    void SetDamagePercent(int percent) { m_Damage = m_BaseDamage * percent / 100; }

    int m_SpreadAmount = 0;  ///< Bullets per shot.

private:
    std::shared_ptr<BulletInfo> DescribeBullets(const WeaponConfigData& config) const;
    void InitSubWeapons(const WeaponConfigData& config);
    void ApplyRankStats(const WeaponConfigData& config);
    void ApplyBuffStat(const StatConfig& stat, float duration, float tickPercent);
    void Adopt(ShootPattern& pattern);
    void Aim(ShootPattern& pattern);
    Routine Shoot(Ref<ShootPattern> pattern);
    void PlayHeadGunEffect();
    void DoStartShootEvent() { onStartShootEvent(); }
    void DoShootDoneEvent() { onShootDoneEvent(); }

    Ref<Object> m_FirePos;
    Ref<ParticleSystems> m_FxHeadGun;  ///< The muzzle flash.
    Ref<Object> m_MeshRenderer;
    Ref<Object> m_ShootPatternParent;
    std::vector<Ref<ShootPattern>> m_ShootPatterns;
    std::vector<Ref<Weapon>> m_SubWeapons;

    // What its bullets have before any rank or gear, in percent.
    float m_BaseBossDamage = 0;
    float m_BaseFlyingDamage = 0;
    float m_BaseGroundDamage = 0;
    float m_BasePiercing = 0;
    float m_BasePushBack = 0;
    float m_BaseRicochet = 0;

    const WeaponConfigData* m_WeaponDataConfig = nullptr;
    std::shared_ptr<BulletInfo> m_BulletInfo;  ///< Shared with its patterns.
    BigNumber m_BaseDamage;
    BigNumber m_Damage;
    float m_BonusDamage = 0;  ///< Percent.
    float m_RateOfFire = 0;
    float m_BonusROF = 0;
    float m_ReloadTime = 0;         ///< Seconds between shots.
    float m_CurrentReloadTime = 0;  ///< Seconds to the next.
    int m_IngameLevel = 0;
    bool IsReady = false;
};

}  // namespace game
