/*
 * Builds a hero from his tables and his equipment, and takes him apart again. InitCharacter sets
 * the base values; the weapon methods then mount models and put the match level at 0; helmet,
 * armor and wing add their health and rank bonuses on top. The weapon, helmet and armor data are
 * kept because InitEquipmentGear later reads the socketed gears from them. Drones and a courier
 * come from IngameManager, and Release undoes the hero's presence in the scene.
 */
#include "config/EquipmentConfigData.h"
#include "config/HeroRecords.h"
#include "config/RankLineStats.h"
#include "engine/scene/Animator.h"
#include "match/effects/OrbAura.h"
#include "match/flow/IngameManager.h"
#include "match/hero/Character.h"
#include "match/hero/EquipmentManager.h"
#include "match/hero/Outfit.h"
#include "match/pets/Courier.h"
#include "match/pets/Drone.h"
#include "match/weapons/Weapon.h"
#include "profile/EquipmentItemData.h"

namespace game {
namespace {

/// A single weapon is held on the right, and turned in to meet the line of sight.
constexpr float kSingleWeaponYaw = -5;
constexpr float kOverchargeSpeedFactor = 2;

}  // namespace

void Character::InitCharacter(int level, const CharacterDataConfig& characterData) {
    m_CharacterDataConfig = &characterData;
    m_CharacterType = characterData.characterType;
    // Health and shield both start full. The later equipment steps add to these values, so running
    // this after them would wipe out what they gave.
    m_HP = m_MaxHP = characterData.GetHP(level);
    m_ShieldPoint = m_MaxShieldPoint = characterData.baseShieldPoint;
    m_RechargeRate = characterData.rechargeShieldRate;
    m_Damage = m_TotalBaseDamage = characterData.GetAttack(level);

    // The table's maximum is the speed that he walks at.
    m_Movement->Init(characterData.maxSpeed, characterData.moveSpeed, characterData.minSpeed, 0);
    // All three speeds are equal, so an overcharged hero has a single pace: a moveSpeed of 4 gives
    // 8 for each.
    const float overchargeSpeed = kOverchargeSpeedFactor * characterData.moveSpeed;
    m_OverchargeMovement.Init(overchargeSpeed, overchargeSpeed, overchargeSpeed, 0);
    RefreshAllStats();
}

void Character::InitWeapon(Template prefab, std::shared_ptr<WeaponData> weaponData, const WeaponConfigData& config) {
    // MountWeapon reads m_WeaponData, so it must be set first. SetIngameLevel comes last because
    // it goes through m_Weapons, which mounting fills.
    m_WeaponData = std::move(weaponData);
    MountWeapon(prefab, *m_WeaponHolderPoint1, kSingleWeaponYaw, config);
    InitAttackRange(config.attackRange);
    SetIngameLevel(0);
}

void Character::InitTwinWeapons(Template prefab, std::shared_ptr<WeaponData> weaponData,
                                const WeaponConfigData& config) {
    m_WeaponData = std::move(weaponData);
    // Each hand gets a model and a Weapon of its own, but both share the same WeaponData.
    for (const auto& mount : {m_WeaponHolderPoint1, m_WeaponHolderPoint2}) MountWeapon(prefab, *mount, 0, config);
    InitAttackRange(config.attackRange);
    SetIngameLevel(0);
}

// Adds to m_Weapons without clearing it, so weapons from an earlier call stay in the list. The
// template must carry a Weapon component.
void Character::MountWeapon(Template prefab, Object& mount, float yaw, const WeaponConfigData& config) {
    const Ref<Object> model = engine::Instantiate(prefab, &mount);
    model->SetLocalPosition(engine::kZero);
    model->SetLocalScale(1);
    model->SetLocalEulerAngles({0, yaw, 0});
    const Ref<Weapon> weapon = model->GetComponent<Weapon>();
    weapon->Init(m_WeaponData->GetInventoryID(), m_WeaponData->GetLevel(), m_WeaponData->GetRank(), this, m_WeaponData);
    weapon->InitWeapon(config);
    m_Weapons.push_back(weapon);
}

void Character::InitAttackRange(float attackRange) {
    m_AttackRange = attackRange;
    // The range widens the area on the ground plane only; its height scale stays 1.
    m_DetectArea->SetLocalScale({attackRange, 1, attackRange});
}

// Returns null when there is no template, and then the piece gives no rank bonuses either; callers
// must test the result before they add its health.
template <class Piece>
Ref<Piece> Character::Wear(Template prefab, Object& mount, std::string name, const std::shared_ptr<OutfitData>& data) {
    if (!prefab) {
        Log::Warning("The hero goes without his {}: item {} has no template", name, data->GetEquipmentID());
        return nullptr;
    }
    const Ref<Object> model = engine::Instantiate(prefab, &mount);
    model->SetName(std::move(name));
    const Ref<Piece> piece = model->GetComponent<Piece>();
    piece->Init(data->GetEquipmentID(), data->GetLevel(), data->GetRank(), this, data);
    for (const StatConfig& stat : data->GetStatConfigByRank()) {
        // Two filters apply: IsOutfitRankStat picks the stats, and ExecuteBonusStat then ignores
        // those that it has no case for.
        if (IsOutfitRankStat(stat.statType)) ExecuteBonusStat(stat);
    }
    return piece;
}

void Character::InitHelmet(std::shared_ptr<HelmetData> helmetData) {
    if (!helmetData) return;
    // Kept before the template is looked up, so the gears in a helmet still count when its model
    // is missing. InitArmor does the same.
    m_HelmetData = helmetData;
    const Template prefab = EquipmentManager::Instance()->GetHelmetEquipmentPrefab(helmetData->GetEquipmentID(),
                                                                                   helmetData->GetCharacterType());
    if (const auto helmet = Wear<Helmet>(prefab, *m_EquipmentParent, "Head", helmetData)) AddProtection(*helmet);
}

void Character::InitArmor(std::shared_ptr<ArmorData> armorData) {
    if (!armorData) return;
    m_ArmorData = armorData;
    const Template prefab = EquipmentManager::Instance()->GetArmorEquipmentPrefab(armorData->GetEquipmentID(),
                                                                                  armorData->GetCharacterType());
    if (const auto armor = Wear<Armor>(prefab, *m_EquipmentParent, "MainBody", armorData)) AddProtection(*armor);
}

// Each maximum is raised before the current value, so that a full hero stays full: 100 of 100 with
// a piece of 20 becomes 120 of 120. With the calls swapped he would end at 100 of 120.
void Character::AddProtection(const Outfit& piece) {
    AddMaxHP(piece.HP());
    AddHP(piece.HP());
    AddMaxShieldPoint(piece.ShieldPoint());
    AddShieldPoint(piece.ShieldPoint());
    m_Animator->Rebind();
}

void Character::InitWing(std::shared_ptr<WingData> wingData) {
    // A hero without a wing holder gets nothing from a wing, neither health nor rank bonuses.
    if (!wingData || !m_WingHolder) return;
    const Template prefab = EquipmentManager::Instance()->GetWingPrefab(wingData->GetEquipmentID());
    const auto wing = Wear<Wing>(prefab, *m_WingHolder, "Wing", wingData);
    if (!wing) return;
    // In this order a wing raises only the maximum of a healthy hero; the match then sets his health from that.
    AddHP(wing->HP());
    AddMaxHP(wing->HP());
}

void Character::Release() {
    // AddOrbAura spawns the auras at a position and gives them no parent, so they are destroyed
    // one by one here. An entry may already be empty.
    for (const auto& aura : m_OrbAuras) {
        if (aura) aura->GetObject().Destroy();
    }
    UnregisterInScene();
    // Or he would still steer, aim and be hit beside his successor until the end of the tick.
    SetActive(false);
    GetObject().Destroy();
}

void Character::EquipDrone(int droneID) {
    // When he has his full number of drones, the request is dropped before IngameManager is asked
    // for one.
    if (std::ssize(m_Drones) < m_MaxDrone) BindDrone(IngameManager::Instance()->GetDrone(droneID));
}

void Character::EquipDrone(int droneID, std::string_view droneName) {
    if (std::ssize(m_Drones) < m_MaxDrone) BindDrone(IngameManager::Instance()->GetDroneByName(droneID, droneName));
}

void Character::BindDrone(Ref<Drone> drone) {
    if (!drone) return;
    // With no free point left the drone is still bound, with an empty optional in place of the
    // point.
    drone->BindCharacter(this, GetFreeDronePoint());
    m_Drones.push_back(drone);
}

// Taking a point removes it from the list, so no two drones share one; they are given out in list
// order.
std::optional<DronePoint> Character::GetFreeDronePoint() {
    if (m_DronePoints.empty()) return std::nullopt;
    const DronePoint point = m_DronePoints.front();
    m_DronePoints.erase(m_DronePoints.begin());
    return point;
}

// The hero keeps no reference to the courier; the caller gets it, or null if none could be
// spawned.
Ref<Courier> Character::EquipCourier(CourierDataConfig& cd) {
    const Ref<Courier> courier = IngameManager::Instance()->SpawnCourier(cd);
    if (!courier) return nullptr;
    courier->Init(cd);
    courier->SetPosition();
    courier->BattleCry();
    return courier;
}

}  // namespace game
