/*
 * Works out a hero's level, worn items and stats from a few saved numbers. Load comes first: it
 * sets the experience threshold, applies pending level-ups and caches the worn gears. The slots
 * hold inventory ids, and each request for a worn item looks its id up in the live profile; the
 * cached gears are rebuilt when a slot changes. The stat totals add the hero's own value to that
 * of the items and then raise the sum by a percentage from gears and skills.
 */
#include "profile/CharacterProfileData.h"

#include <utility>

#include "config/GameData.h"
#include "config/RankLineStats.h"
#include "core/GameTypes.h"
#include "core/StatType.h"
#include "profile/EquipmentItemData.h"
#include "profile/ProfileManager.h"

namespace game {
namespace {

constexpr int kWingSlotLevel = 10;
constexpr EquipmentType kSlots[] = {EquipmentType::WEAPON, EquipmentType::HELMET, EquipmentType::ARMOR,
                                    EquipmentType::WING};

bool IsLastLevel(int level) { return level >= GameData::Instance()->GetMaxHeroLevel(); }

/// The last level, which has no next one, answers what it took to reach it.
int EXPToLeave(int level) {
    const auto data = GameData::Instance();
    return data->GetLevelRequireEXP(IsLastLevel(level) ? data->GetMaxHeroLevel() : level + 1);
}

// The cast keeps the fraction, so 50 of 200 gives 0.25 and not 0. The last level shows a full bar
// whatever exp holds.
float Progress(int exp, int level) { return IsLastLevel(level) ? 1 : static_cast<float>(exp) / EXPToLeave(level); }

/// A weapon's lines of every rank that it has reached, as the match gives them to the weapon.
std::vector<StatConfig> RankLines(const WeaponData& weapon) {
    std::vector<StatConfig> lines;
    const WeaponConfigData* config = weapon.GetConfigData();
    if (!config) return lines;
    const auto& ranks = config->GetWeaponRankStats();
    // Rank 2 takes rows 0 and 1. A rank beyond the table stops at its end, and cmp_less keeps a
    // negative one from turning into a huge unsigned number.
    for (size_t rank = 0; rank < ranks.size() && std::cmp_less(rank, weapon.GetRank()); ++rank) {
        lines.insert(lines.end(), ranks[rank].begin(), ranks[rank].end());
    }
    return lines;
}

/// Nothing for a stat that lines of this item do not apply.
float Sum(const std::vector<StatConfig>& lines, StatType statType, bool isApplied) {
    float sum = 0;
    for (const StatConfig& line : lines) sum += isApplied && line.statType == statType ? line.value : 0;
    return sum;
}

}  // namespace

void CharacterProfileData::DescribeSaved(SavedFields& fields) {
    fields("cid", cid);
    fields("lv", lv);
    fields("exp", exp);
    fields("wp", wp);
    fields("arm", arm);
    fields("hlm", hlm);
    fields("wg", wg);
}

void CharacterProfileData::Load() {
    // Copied before the level-ups below can change both.
    m_PreviousEXP = exp;
    m_PreviousLevel = lv;
    // The threshold is not saved and starts at 0, which an exp of 0 already meets; without this
    // line ApplyLevelUps would give away a level.
    m_TargetEXP = EXPToLeave(lv);
    ApplyLevelUps();
    UpdateGearData();
}

const CharacterDataConfig* CharacterProfileData::GetCharacterDataConfig() const {
    // Looked up once and then kept, so cid has to be set before the first call.
    if (!m_CharacterDataConfig) m_CharacterDataConfig = &GameData::Instance()->GetCharacterDataConfig(cid);
    return m_CharacterDataConfig;
}

std::string CharacterProfileData::GetCharacterName() const { return GameData::GetCharacterName(cid); }

void CharacterProfileData::AddEXP(int amount) {
    SaturatingAdd(exp, amount);
    ApplyLevelUps();
}

// Widened before the sign changes, because the negative of the lowest int does not fit in an int.
void CharacterProfileData::ConsumeEXP(int amount) { SaturatingAdd(exp, -int64_t{amount}); }

void CharacterProfileData::ApplyLevelUps() {
    // LevelUp replaces the threshold, so the old one is paid first. With 300 gathered and steps of
    // 100 and 250, one level is gained and 200 stays towards the next. On the last level exp is no
    // longer spent here.
    while (exp >= m_TargetEXP && !IsLastLevel(lv)) {
        ConsumeEXP(m_TargetEXP);
        LevelUp();
    }
}

// Takes no exp itself: ApplyLevelUps pays before calling it, and a direct call raises the level
// without payment.
void CharacterProfileData::LevelUp() {
    if (IsLastLevel(lv)) return;
    m_TargetEXP = EXPToLeave(++lv);
    ProfileManager::MyProfile().AddSkillPoint(1);
}

float CharacterProfileData::GetCurrentEXPProgress() const { return Progress(exp, lv); }
float CharacterProfileData::GetPreviousEXPProgress() const { return Progress(m_PreviousEXP, m_PreviousLevel); }

std::string CharacterProfileData::GetCurrentEXPProgressString() const {
    // The last level has no next step to count towards, so its cost stands on both sides.
    return fmt::format("{}/{}", IsLastLevel(lv) ? EXPToLeave(lv) : exp, EXPToLeave(lv));
}

std::string CharacterProfileData::GetCurrentEXPProgressString2() const {
    // The cost of leaving the level before is the cost of reaching this one: at level 5 the table
    // is asked for level 5.
    return fmt::format("{0}/{0}", EXPToLeave(lv - 1));
}

bool CharacterProfileData::IsGoodToUnlockWingSlot() const { return lv >= kWingSlotLevel; }

// The slot is the hero's own field, such as wp. UnEquip must run while it still holds the old id,
// because it finds the item to release through that id; in the reverse order it would release the
// new one. The gears it gathers are therefore still those of the old item, hence the second
// update.
void CharacterProfileData::Equip(EquipmentType et, int& slot, int inventoryID) {
    UnEquip(et);
    slot = inventoryID;
    UpdateGearData();
}

void CharacterProfileData::UnEquip(EquipmentType et) {
    if (const auto item = GetEquippedItem(et)) item->Use(false);
    UpdateGearData();
}

std::shared_ptr<EquipmentItemData> CharacterProfileData::GetEquippedItem(EquipmentType et) const {
    switch (et) {
        case EquipmentType::WEAPON: return GetEquippedWeaponData();
        case EquipmentType::HELMET: return GetEquippedHelmetData();
        case EquipmentType::ARMOR: return GetEquippedArmorData();
        case EquipmentType::WING: return GetEquippedWingData();
        default: return nullptr;
    }
}

std::shared_ptr<WeaponData> CharacterProfileData::GetEquippedWeaponData() const {
    return ProfileManager::MyProfile().GetWeaponByInventoryID(wp);
}

std::shared_ptr<HelmetData> CharacterProfileData::GetEquippedHelmetData() const {
    return ProfileManager::MyProfile().GetHelmetByInventoryID(hlm);
}

std::shared_ptr<ArmorData> CharacterProfileData::GetEquippedArmorData() const {
    return ProfileManager::MyProfile().GetArmorByInventoryID(arm);
}

std::shared_ptr<WingData> CharacterProfileData::GetEquippedWingData() const {
    return ProfileManager::MyProfile().GetWingByInventoryID(wg);
}

int CharacterProfileData::EquippedConfigID(EquipmentType et) const {
    const auto item = GetEquippedItem(et);
    return item ? item->did : kNoItem;
}

// Reads the slots afresh and joins the gears of the worn items in the order of kSlots; an empty
// slot adds nothing.
std::vector<std::shared_ptr<GearData>> CharacterProfileData::GetGearDatas() const {
    std::vector<std::shared_ptr<GearData>> gears;
    for (const auto kind : kSlots) {
        if (const auto item = GetEquippedItem(kind)) gears.insert(gears.end(), item->gs.begin(), item->gs.end());
    }
    return gears;
}

float CharacterProfileData::GetStatValueFromItemGear(StatType statType) const {
    float sum = 0;
    // Sums the list of the last UpdateGearData, not the slots as they are now.
    for (const auto& gear : m_GearDatas) {
        if (gear->GetGearStatType() == statType) sum += gear->GetGearValue();
    }
    return sum;
}

// Only the weapon counts for attack, whereas HP and shield are summed over all four slots.
BigNumber CharacterProfileData::GetTotalAttackFromItem() const {
    const auto weapon = GetEquippedWeaponData();
    return weapon ? weapon->GetAttackDamage() : 0;
}

// The argument names the getter to call, so HP and shield share one walk over the slots.
BigNumber CharacterProfileData::SumOverItems(BigNumber (EquipmentItemData::*stat)() const) const {
    BigNumber sum;
    for (const auto kind : kSlots) {
        if (const auto item = GetEquippedItem(kind)) sum += std::invoke(stat, item);
    }
    return sum;
}

BigNumber CharacterProfileData::GetTotalHPFromItem() const { return SumOverItems(&EquipmentItemData::GetHP); }
BigNumber CharacterProfileData::GetTotalShieldFromItem() const {
    return SumOverItems(&EquipmentItemData::GetShieldPoint);
}

// Uses Bonus, since BonusWithRanks would count the weapon's rank lines twice.
BigNumber CharacterProfileData::GetTotalAttack() const {
    // The weapon's attack already holds its rank lines of attack.
    return PlusPercent(GetCharacterDataConfig()->GetAttack(lv) + GetTotalAttackFromItem(), Bonus(StatType::ATK));
}

BigNumber CharacterProfileData::GetTotalHP() const {
    return PlusPercent(GetCharacterDataConfig()->GetHP(lv) + GetTotalHPFromItem(), Bonus(StatType::HP));
}

BigNumber CharacterProfileData::GetTotalShield() const {
    const auto& config = *GetCharacterDataConfig();
    // Growth starts after level 1: at level 5 increaseShield counts four times.
    const BigNumber own = config.baseShieldPoint + config.increaseShield * (lv - 1.0);
    return PlusPercent(own + GetTotalShieldFromItem(), Bonus(StatType::SHIELD));
}

// The gear part is asked for this hero's cid, while the skill part takes no hero.
float CharacterProfileData::Bonus(StatType statType) const {
    const auto& profile = ProfileManager::MyProfile();
    return profile.GetStatValueFromGearData(statType, cid) + profile.GetStatValueFromSkillData(statType);
}

float CharacterProfileData::BonusWithRanks(StatType statType) const {
    float sum = Bonus(statType);
    if (const auto weapon = GetEquippedWeaponData())
        sum += Sum(RankLines(*weapon), statType, IsWeaponRankStat(statType));
    // Brought to one base type so that a single loop serves all three; an empty slot stays null
    // and is skipped.
    const std::shared_ptr<OutfitData> outfits[] = {GetEquippedHelmetData(), GetEquippedArmorData(),
                                                   GetEquippedWingData()};
    for (const auto& outfit : outfits) {
        if (outfit) sum += Sum(outfit->GetStatConfigByRank(), statType, IsOutfitRankStat(statType));
    }
    return sum;
}

void CharacterProfileData::EquipWeapon(int inventoryID) { Equip(EquipmentType::WEAPON, wp, inventoryID); }
void CharacterProfileData::EquipHelmet(int inventoryID) { Equip(EquipmentType::HELMET, hlm, inventoryID); }
void CharacterProfileData::EquipArmor(int inventoryID) { Equip(EquipmentType::ARMOR, arm, inventoryID); }
void CharacterProfileData::EquipWing(int inventoryID) { Equip(EquipmentType::WING, wg, inventoryID); }
int CharacterProfileData::GetEquippedWeaponID() const { return EquippedConfigID(EquipmentType::WEAPON); }
int CharacterProfileData::GetEquippedHelmetID() const { return EquippedConfigID(EquipmentType::HELMET); }
int CharacterProfileData::GetEquippedArmorID() const { return EquippedConfigID(EquipmentType::ARMOR); }
int CharacterProfileData::GetEquippedWingID() const { return EquippedConfigID(EquipmentType::WING); }

}  // namespace game
