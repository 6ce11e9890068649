#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/GameEnums.h"
#include "core/StatType.h"
#include "core/StateMachine.h"
#include "match/combat/Creature.h"
#include "profile/SkillData.h"

namespace game {

class ArmorData;
class Courier;
class Drone;
class GearData;
class HelmetData;
class IngameItem;
class ItemPackage;
class OrbAura;
class Outfit;
class OutfitData;
class Weapon;
class WeaponData;
class WingData;
struct CourierDataConfig;
struct WeaponConfigData;

/// A place beside the hero that one drone can take.
struct DronePoint {
    int id = 0;
    Vec3 point;  ///< From the hero.
};

/// The hero. `Player` builds him from the profile and passes the joystick on; he picks his own targets, turns to them
/// and fires. A revive replaces the whole object, so nothing here is ever reset.
class Character : public Creature {
public:
    static void Describe(Fields<Character>& fields);

    // Set-up, in this order (CharacterSetup.cpp). A piece without a record is left out.

    virtual void InitCharacter(int level, const CharacterDataConfig& characterData);
    virtual void InitWeapon(Template prefab, std::shared_ptr<WeaponData> weaponData, const WeaponConfigData& config);
    virtual void InitHelmet(std::shared_ptr<HelmetData> helmetData);
    virtual void InitArmor(std::shared_ptr<ArmorData> armorData);
    virtual void InitWing(std::shared_ptr<WingData> wingData);
    virtual void InitSkillData(std::span<const std::shared_ptr<SkillData>> skills);
    virtual void InitEquipmentGear();
    virtual void InitBonusStats();
    /// Destroys him and his auras.
    void Release();

    const CharacterDataConfig* GetCharacterDataConfig() const override { return m_CharacterDataConfig; }
    CharacterType GetCharacterType() const { return m_CharacterType; }
    const std::vector<Ref<Weapon>>& GetWeapons() const { return m_Weapons; }

    // Gears and talents (CharacterStats.cpp).

    void OnAddGear(const GearData& gear);
    /// The ids of all that he has received, in order.
    const std::vector<int>& GetGearItems() const { return m_GearItems; }
    float GetStatValueFromSkill(StatType statType) const;
    void AddBonusRateOfFire(float value) override;
    /// Added to the damage of each of his weapons.
    BigNumber GetDamage() const override { return m_Damage; }

    // Moving, aiming and firing (Character.cpp).

    void SetInputMovement(Vec3 movement) { m_InputMovement = movement; }
    const Movement& GetMovement() const override { return IsOvercharge ? m_OverchargeMovement : *m_Movement; }
    float GetAttackRange() const { return m_AttackRange; }
    /// Also drops the target.
    void PauseDetect(bool isPause, float time);
    void SetIsInCombat(bool isInCombat);
    /// The enemy whose health the screen shows.
    Ref<Object> TargetedDestructibleObject() const { return m_TargetedDestructibleObject; }
    void TriggerAnimator(std::string_view name);
    void AddChargeTeleportTime() { m_OverchargeTeleTime = kTeleportCooldown; }
    /// Teleporters take him while this is below 0.
    float GetTeleportChargeTime() const { return m_OverchargeTeleTime; }

    // Health and shield (CharacterVitals.cpp).

    bool IsDead() const override { return m_HP <= 0; }
    void OnDamaged(BigNumber damage, DamageType damageType, DamageType2 damageType2) override;
    void Dead() override;
    void AddHP(BigNumber point) override { m_HP = (m_HP + point).min(m_MaxHP); }
    void AddHPPercent(float per) { AddHP(m_MaxHP * per / 100); }
    int GetShieldPoint() const { return m_ShieldPoint.ToInt(); }
    int GetMaxShieldPoint() const { return m_MaxShieldPoint.ToInt(); }
    /// From 0 to 1.
    float GetShieldProgress() const { return (m_ShieldPoint / m_MaxShieldPoint).ToFloat(); }
    void AddShieldPoint(BigNumber point) { m_ShieldPoint = (m_ShieldPoint + point).min(GetMaxShieldPoint()); }
    void AddMaxShieldPoint(BigNumber point) { m_MaxShieldPoint += point; }
    void ConsumeShield(BigNumber point) { m_ShieldPoint = (m_ShieldPoint - point).max(0); }
    void SetShieldPer(int per) { m_ShieldPoint = m_MaxShieldPoint * per / 100; }

    // Energy, overcharge and the level inside the match (CharacterVitals.cpp).

    int GetEnergyPoint() const { return m_EnergyPoint; }
    int GetMaxEnergyPoint() const { return m_MaxEnergyPoint; }
    void AddEnergy(int point) { m_EnergyPoint = std::min(m_MaxEnergyPoint, m_EnergyPoint + point); }
    bool IsGoodToOvercharge() const { return m_EnergyPoint >= m_MaxEnergyPoint; }
    bool IsInOverchargeTime() const { return IsOvercharge; }
    void StartOvercharge();
    void EndOvercharge();
    int GetIngameLevel() const { return m_IngameLevel; }
    virtual void IngameLevelUp(int point);
    virtual void SetIngameLevel(int point);

    // Pick-ups (CharacterPickUps.cpp). Each is paid into the profile at once.

    void PickUpItem(IngameItem& item);
    void OnGetMicsItem(const ItemPackage& package);
    void OnGetGearItem(const GearData& gear);

    // Pets (CharacterSetup.cpp). A drone beyond the third is ignored.

    void EquipDrone(int droneID);
    void EquipDrone(int droneID, std::string_view droneName);
    const std::vector<Ref<Drone>>& GetUsingDrones() const { return m_Drones; }
    void BindDrone(Ref<Drone> drone);
    void FreeDronePoint(DronePoint point) { m_DronePoints.push_back(point); }
    Ref<Courier> EquipCourier(CourierDataConfig& cd);

    Ref<Object> m_HealthBarPos;
    bool IsReadyShoot = false;  ///< The fire animation has raised the weapon.

protected:
    static constexpr int m_MaxIngameLevel = 5;

    /// `InitWeapon` for a hero who carries a copy on each mount.
    void InitTwinWeapons(Template prefab, std::shared_ptr<WeaponData> weaponData, const WeaponConfigData& config);
    virtual void InitAttackRange(float attackRange);
    /// Whether a weapon that is loaded and aimed may go off.
    virtual bool IsWeaponRaised() const { return IsReadyShoot; }

    BigNumber m_TotalBaseDamage;  ///< His attack at his level.
    BigNumber m_Damage;

private:
    static constexpr float kTeleportCooldown = 10;
    static constexpr int m_MaxEnergyPoint = 100;
    static constexpr int m_MaxDrone = 3;

    static const State<Character> CharacterGlobalState;
    static const State<Character> CharacterControlState;
    static const State<Character> CharacterWaitState;
    static const State<Character> CharacterDeadState;

    void Init() override;
    void InitStateMachine();
    void EachFrame() override;
    void WhenTriggerEntered(Collider& other) override;

    void MountWeapon(Template prefab, Object& mount, float yaw, const WeaponConfigData& config);
    template <class Piece>
    Ref<Piece> Wear(Template prefab, Object& mount, std::string name, const std::shared_ptr<OutfitData>& data);
    void AddProtection(const Outfit& piece);
    std::optional<DronePoint> GetFreeDronePoint();

    void ExecuteBonusStat(const StatConfig& stat);
    void AddStatToCharacter(StatType statType, float value);
    void AddSkillStatConfigs(StatType statType, float value) { m_SkillStatConfigs[statType] += value; }
    void AddBonus(StatType statType, float value);
    float RaisedBySkill(float value, StatType statType) const;
    void ApplyToWeapons(const StatConfig& stat);
    void AddConeShot(float damagePercent);
    void AddOrbAura(std::string_view name, std::shared_ptr<Buff> buff, float duration, float gearValue);

    void OnRunning() override;
    void OnWeaponRunning(float deltaTime);
    void Fire();
    Vec3 GetFireDirection() const { return Forward(); }
    void OnDetectingEnemy();
    void SetFireWeaponTarget(Ref<Object> target);
    std::optional<Vec3> FindNextGoal() const;
    void ShowDirectionIcon(bool isShow) { m_DirectionIcon->SetActive(isShow); }
    void SetDirectionIcon(Vec3 target);
    void OnControlExecute();
    void TurnTowards(Vec3 direction);

    BigNumber ReduceDamage(BigNumber damage, DamageType2 damageType2) const;
    void TakeOnShieldAndHealth(BigNumber damage);
    void OnShowEffect() override;
    void OnRechargingShield(float dt);
    void OnChargingEnergy(float dt);
    void OnOvercharging(float dt);
    void SetOvercharge(bool isOn);

    void ShowPickUpEffect(std::string_view name);

    Ref<Object> m_OverchargeEffect;
    Ref<Object> m_WeaponHolderPoint1;
    Ref<Object> m_WeaponHolderPoint2;
    Ref<Object> m_EquipmentParent;
    Ref<Object> m_WingHolder;
    Ref<Object> m_DetectArea;
    Ref<Object> m_DirectionIcon;

    const CharacterDataConfig* m_CharacterDataConfig = nullptr;
    CharacterType m_CharacterType{};  ///< NONE.
    std::shared_ptr<WeaponData> m_WeaponData;
    std::shared_ptr<HelmetData> m_HelmetData;
    std::shared_ptr<ArmorData> m_ArmorData;
    std::vector<Ref<Weapon>> m_Weapons;
    std::vector<SkillData> m_SkillData;
    std::map<StatType, float> m_SkillStatConfigs;  ///< The sum of his talents, by stat.
    std::vector<int> m_GearItems;
    std::vector<Ref<OrbAura>> m_OrbAuras;
    std::vector<Ref<Drone>> m_Drones;
    std::vector<DronePoint> m_DronePoints;  ///< The free ones.

    StateMachine<Character> m_StateMachine{*this};
    Vec3 m_InputMovement;
    Ref<Object> m_TargetedDestructibleObject;
    float m_AttackRange = 0;
    float m_RotateSpeed = 15;  ///< The share of the remaining turn that he makes in a second.
    float m_PauseDetectTime = 0.5f;
    float m_OverchargeTeleTime = kTeleportCooldown;
    bool IsInCombat = false;
    bool IsRunning = false;
    bool IsPauseDetect = false;
    bool IsAimingToTarget = false;

    BigNumber m_ShieldPoint;
    BigNumber m_MaxShieldPoint;
    float m_RechargeDelayTime = 0;  ///< Seconds to the shield's next step.
    float m_RechargeRate = 0;       ///< Percent of the full shield in each step.
    bool HasShield = false;         ///< The shield took all of the last hit.
    int m_LastChance = 1;

    Movement m_OverchargeMovement;
    int m_EnergyPoint = 0;
    int m_IngameLevel = 0;
    float m_EneryChargeTime = 1;    ///< Seconds gathered towards the next point.
    float m_OverchargeTime = 0;     ///< Seconds left.
    float m_OverchargeROFTime = 4;  ///< Multiplies the rate of fire.
    bool IsOvercharge = false;
};

}  // namespace game
