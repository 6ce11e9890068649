/*
 * Builds the hero of a battle scene from the profile, then passes movement, health, drone and
 * courier calls on to him. InitCharacter has to succeed before the calls that forward to
 * m_Character; EachFrame does nothing until then. Revive runs InitCharacter a second time and
 * afterwards puts back what the hero had gained during the match.
 */
#include "match/hero/Player.h"

#include "config/GameData.h"
#include "core/EventManager.h"
#include "core/PrefabManager.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Joystick.h"
#include "match/flow/IngameManager.h"
#include "match/hero/Character.h"
#include "match/hero/EquipmentManager.h"
#include "match/pets/Courier.h"
#include "profile/CharacterProfileData.h"
#include "profile/EquipmentItemData.h"
#include "profile/MatchData.h"
#include "profile/ProfileManager.h"
#include "ui/menus/hud/HeroHealthBar.h"

namespace game {
namespace {

constexpr float kImmunityAfterRevive = 2.5f;
constexpr int kChainLightningDrone = 3;

/// A hero whose weapon has left the inventory borrows its starting one, or it could never earn another.
std::shared_ptr<WeaponData> WeaponOf(const CharacterProfileData& hero) {
    if (auto worn = hero.GetEquippedWeaponData()) return worn;
    // Built anew for each call and not added to the profile here, so borrowing leaves the
    // inventory as it was.
    auto borrowed = std::make_shared<WeaponData>();
    borrowed->init(GameData::Instance()->GetCharacterBaseEquipment(hero.cid).weapon, /*level=*/1, /*rank=*/1);
    return borrowed;
}

}  // namespace

void Player::Describe(Fields<Player>& fields) { fields("m_HeroHealthBar", &Player::m_HeroHealthBar); }

void Player::InitCharacter(int selectedCharacterID, Vec3 spawnPosition) {
    const PlayerProfile& profile = ProfileManager::MyProfile();
    const auto hero = profile.GetCharacterProfile(selectedCharacterID);
    const auto weapon = hero ? WeaponOf(*hero) : nullptr;
    const Template weaponPrefab =
        weapon ? EquipmentManager::Instance()->GetWeaponEquipmentPrefab(weapon->GetEquipmentID(), weapon->GetRank())
               : nullptr;
    // A missing weapon leaves weaponPrefab empty, so the test stops before it dereferences weapon.
    // All of this happens before anything is instantiated, and a throw leaves m_Character
    // unchanged.
    if (!weaponPrefab || !weapon->GetConfigData()) {
        throw std::runtime_error("hero " + std::to_string(selectedCharacterID) + " is not owned, or has no weapon");
    }

    const Template prefab = PrefabManager::Instance()->GetCharacterPrefabByID(hero->GetCharacterType());
    m_Character = engine::Instantiate(prefab, spawnPosition, engine::kNoRotation)->GetComponent<Character>();
    m_Character->RegisterInScene();
    m_Character->InitCharacter(hero->GetLevel(), GameData::Instance()->GetCharacterDataConfig(selectedCharacterID));
    m_Character->InitWeapon(weaponPrefab, weapon, *weapon->GetConfigData());
    m_Character->InitHelmet(hero->GetEquippedHelmetData());
    m_Character->InitArmor(hero->GetEquippedArmorData());
    m_Character->InitWing(hero->GetEquippedWingData());
    m_Character->InitSkillData(profile.GetTotalSkillData());
    m_Character->InitEquipmentGear();
    m_Character->InitBonusStats();
    // The bar is optional. It is set up after the equipment and bonuses are in place, and again on
    // a revive, because the hero is then a new object.
    if (m_HeroHealthBar) m_HeroHealthBar->Setup(m_Character);
}

void Player::Revive() {
    // Everything wanted from the old hero is read before Release. The drones are copied into a
    // vector of their own, since the list is reached through the hero who is about to go.
    const Vec3 position = m_Character->Position();
    const int id = m_Character->GetCharacterDataConfig()->id;
    const int level = m_Character->GetIngameLevel();
    const std::vector<Ref<Drone>> drones = m_Character->GetUsingDrones();
    m_Character->Release();

    // Starts him from the profile alone; the drones, level and gears of the match follow below.
    InitCharacter(id, position);
    // In the order in which they came, so that each gets its old mount.
    for (const auto& drone : drones) m_Character->BindDrone(drone);
    // Has to follow InitCharacter, because Hank and Fenrir work out m_Damage here from
    // m_TotalBaseDamage. Hank at level 2, for example, gets 40 percent of it.
    m_Character->SetIngameLevel(level);
    m_Character->SetImmunityTime(kImmunityAfterRevive);
    // The match data hold gears as ids, so each gear is made afresh for the new hero. An id listed
    // twice is applied twice.
    for (const int gearID : IngameManager::Instance()->GetMatchData().gs) {
        m_Character->OnAddGear(*IngameManager::MakeMatchGear(gearID));
    }
}

void Player::EachFrame() {
    if (!m_Character) return;
    const Vec2 axes = engine::Joystick::Axes("Movement");
    // Sent on every frame with a hero, also when the stick is centred. The stick's y becomes z, so
    // (0, 1) turns into (0, 0, 1) and the height stays 0.
    SendInputToCharcter({axes.x, 0, axes.y});
    if (engine::Use<engine::Input>().WasPressed(engine::Key::PageUp)) {
        EquipDroneByName(kChainLightningDrone, "Drone_ChainLightning");
    }
}

void Player::SetCharacterIngameLevel(int amount) { m_Character->SetIngameLevel(amount); }

void Player::SetCharacterHPPer(int per) { m_Character->SetHPper(per); }

void Player::SetCharacterShieldPer(int per) { m_Character->SetShieldPer(per); }

void Player::SetCharacterPos(Vec3 pos) {
    m_Character->SetPosition(pos);
    // The courier gets no position as an argument, and is told only after the hero has moved.
    if (m_Courier) m_Courier->SetPosition();
}

void Player::SendInputToCharcter(Vec3 movement) { m_Character->SetInputMovement(movement); }

void Player::ShowHP() {
    if (m_HeroHealthBar) m_HeroHealthBar->Show();
}

void Player::InitCourier(CourierDataConfig& cd) { m_Courier = m_Character->EquipCourier(cd); }

void Player::EquipDrone(int droneID) {
    m_Character->EquipDrone(droneID);
    // Triggered after the drone is equipped, so that a listener finds the change already made.
    EventManager::TriggerEvent(Keys::UpdateDroneStatus);
}

// Unlike EquipDrone, this triggers no UpdateDroneStatus event.
void Player::EquipDroneByName(int droneID, std::string_view droneName) { m_Character->EquipDrone(droneID, droneName); }

// The reference is obtained through the current hero; do not keep it across Revive, which releases
// him.
const std::vector<Ref<Drone>>& Player::GetUsingDrones() const { return m_Character->GetUsingDrones(); }

}  // namespace game
