/*
 * Manages the heroes, their shared skills and the couriers. Owned heroes are the records in ucpd,
 * and a lookup that finds none yields null, which the getters turn into 0 or a level 1 preview.
 * Skills lie in sds, where putting a point into one opens the next of its chain. For couriers, cu
 * keeps what is owned and at which level, and UpdateCourier applies those levels to the
 * configurations in cuc, so a change to cu must be followed by it.
 */
#include "config/GameData.h"
#include "core/EventManager.h"
#include "core/StatType.h"
#include "profile/CharacterProfileData.h"
#include "profile/EquipmentItemData.h"
#include "profile/PlayerProfile.h"
#include "profile/RecordLists.h"
#include "services/AnalysticManager.h"

namespace game {
namespace {

/// The three chains run 11 to 14, 21 to 24 and 31 to 34.
constexpr int kSkillsThatOpenTheNext[] = {11, 12, 13, 21, 22, 23, 31, 32, 33};

}  // namespace

std::shared_ptr<CharacterProfileData> PlayerProfile::GetCharacterProfile(CharacterType characterType) const {
    return FindRecord(ucpd, characterType, &CharacterProfileData::cid);
}

std::shared_ptr<CharacterProfileData> PlayerProfile::GetCharacterProfile(int characterID) const {
    return GetCharacterProfile(static_cast<CharacterType>(characterID));
}

void PlayerProfile::UnlockCharacter(CharacterType characterType, bool useTracking) {
    // A second unlock must not hand out another set of base equipment.
    if (IsUnlockCharacter(characterType)) return;
    const auto& items = GameData::Instance()->GetCharacterBaseEquipment(characterType);

    const auto hero = std::make_shared<CharacterProfileData>();
    hero->Init(static_cast<int>(characterType));
    hero->Load();
    // The hero has to be in ucpd before the gear is put on, because Equip looks the wearer up
    // there and does nothing if it finds none.
    ucpd.push_back(hero);
    EquipWeapon(characterType, AddNewWeaponn(items.weapon, 1, 1));
    EquipHelmet(characterType, AddNewHelmet(items.helmet, 1, 1));
    EquipArmor(characterType, AddNewArmor(items.armor, 1, 1));

    if (useTracking) AnalysticManager::Instance()->LogUnlockCharacter(characterType);
    SelectCharacter(characterType);
    SaveDataToLocal(false);
}

// Ownership is not checked here; a selection that is not owned is replaced by the first hero at
// the next load.
void PlayerProfile::SelectCharacter(CharacterType characterType) {
    sldc = characterType;
    EventManager::TriggerEvent(Keys::UpdateCharacterProfile);
}

// 0 means that the hero is not owned, since loading raises the level of each owned hero to at
// least 1.
int PlayerProfile::GetCharacterLevel(CharacterType characterType) const {
    const auto hero = GetCharacterProfile(characterType);
    return hero ? hero->lv : 0;
}

int PlayerProfile::GetHighestHeroLevel() const {
    int highest = 0;
    for (const auto& hero : ucpd) highest = std::max(highest, hero->lv);
    return highest;
}

void PlayerProfile::AddExpToCharacter(int characterID, int amount) {
    const auto hero = GetCharacterProfile(characterID);
    // Experience for a hero not owned is dropped, and no event is sent.
    if (!hero) return;
    hero->AddEXP(amount);
    EventManager::TriggerEvent(Keys::UpdateEXP);
}

BigNumber PlayerProfile::GetAttackFromCharacter(CharacterType characterType) const {
    const auto data = GameData::Instance();
    const auto& config = data->GetCharacterDataConfig(characterType);
    if (const auto hero = GetCharacterProfile(characterType)) {
        const BigNumber total = config.GetAttack(hero->lv) + hero->GetTotalAttackFromItem();
        // The skill value is a percentage of hero and items together: 200 from the hero, 300 from
        // items and a value of 10 give 500 + 500 * 10 / 100 = 550.
        return total + total * GetStatValueFromSkillData(StatType::ATK) / 100;
    }
    // A hero not yet owned is shown at level 1 with the base weapon alone, without skills or other
    // items.
    const auto& weapon = data->GetWeaponDataConfig(data->GetCharacterBaseEquipment(characterType).weapon);
    return config.GetAttack(1) + weapon.GetBaseAttackDamage(1);
}

BigNumber PlayerProfile::GetTotalHpFromEquipment(CharacterType characterType) const {
    const auto hero = GetCharacterProfile(characterType);
    return hero ? hero->GetTotalHPFromItem() : 0;
}

// The first skill with this stat decides the result; values of several skills are not added up.
float PlayerProfile::GetStatValueFromSkillData(StatType statType) const {
    for (const auto& skill : sds) {
        const auto* config = GameData::Instance()->GetSkillConfig(skill->id);
        if (config && config->statType == statType) return config->GetValue(skill->p);
    }
    return 0;
}

float PlayerProfile::GetStatValueFromGearData(StatType statType, CharacterType characterType) const {
    const auto hero = GetCharacterProfile(characterType);
    return hero ? hero->GetStatValueFromItemGear(statType) : 0;
}

// A skill already present keeps its points, so adding it again is harmless. AddRootSkills relies
// on this at each load.
void PlayerProfile::AddSkillData(SkillData data) {
    if (!FindRecord(sds, data.id, &SkillData::id)) sds.push_back(std::make_shared<SkillData>(data));
}

std::shared_ptr<SkillData> PlayerProfile::GetSkillDataByID(int id) const {
    auto skill = FindRecord(sds, id, &SkillData::id);
    if (!skill) Log::Info("Skill data null with id {}", id);
    return skill;
}

// Returns the new number of points, or 0 if the skill is not open yet or is full.
int PlayerProfile::UpgradeSkillDataByID(int id) {
    const auto skill = FindRecord(sds, id, &SkillData::id);
    if (!skill || skill->p >= SkillData::kMaxPoints) return 0;
    // The first point in skill 11 adds skill 12 with 0 points, while 14 ends its chain and adds
    // nothing. The list may reallocate here, but skill is a pointer of its own and stays valid.
    if (std::ranges::count(kSkillsThatOpenTheNext, id) > 0) AddSkillData({id + 1, 0});
    return ++skill->p;
}

void PlayerProfile::UnlockCourier(int id) {
    if (HasCourier(id)) return;
    cu.push_back({id, 1});
    UpdateCourier();
}

void PlayerProfile::UpdateCourier() {
    cuc = GameData::Instance()->GetAllCourierConfigData();
    for (const auto& owned : cu) {
        // An owned courier without a configuration is skipped. A level above the maximum is
        // lowered only for the configuration: 12 with a maximum of 10 is applied as 10, and cu
        // keeps 12.
        if (const auto config = GetCourierByID(owned.id)) config->Update(std::min(owned.lv, config->m_MaxLevel));
    }
}

PlayerProfile::List<CourierDataConfig> PlayerProfile::GetAllCourier() {
    UpdateCourier();
    return cuc;
}

bool PlayerProfile::HasCourier(int id) const { return std::ranges::find(cu, id, &CourierData::id) != cu.end(); }

std::shared_ptr<CourierDataConfig> PlayerProfile::GetCourierByID(int id) const {
    return FindRecord(cuc, id, &CourierDataConfig::id);
}

void PlayerProfile::LevelUpCourier(int id) {
    const auto config = GetCourierByID(id);
    if (!config) return;
    config->LevelUp();
    for (auto& owned : cu) {
        if (owned.id != id) continue;
        // The configuration works out the new level, and cu must take it over, or UpdateCourier
        // would apply the old one again.
        owned.lv = config->lv;
        AnalysticManager::Instance()->LogUpgradePet(id);
    }
    UpdateCourier();
}

}  // namespace game
