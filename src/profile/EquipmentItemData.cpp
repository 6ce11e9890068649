/*
 * Holds a player's weapons, helmets, armors and wings: a few saved numbers, plus a pointer to the
 * configuration that the stats are computed from. An item gets its configuration either by init,
 * which looks it up by the item's id, or from a caller who already has it. Damage, health and
 * shield then combine the configured value for the level and rank with what the fitted gears add,
 * except that a wing's shield takes no gears.
 */
#include "profile/EquipmentItemData.h"

#include "config/GameData.h"
#include "core/GameTypes.h"
#include "core/Saturate.h"
#include "core/SavedFields.h"
#include "core/StatType.h"

namespace game {
namespace {

constexpr std::array kFuseWorthByRank{100, 300, 700, 1500, 3100};

/// What an item of level 0 is worth when it is fused into another.
int64_t BaseFuseWorth(Rarity rarity, int rank) {
    // A rank outside the table adds nothing instead of reading past it.
    const int rankPart = rank >= 0 && rank < std::ssize(kFuseWorthByRank) ? kFuseWorthByRank[rank] : 0;
    // All but the first hundred doubles with each rank.
    const auto rarityPart = [rank](int64_t start) { return 100 + ((start - 100) << std::clamp(rank, 0, 20)); };
    // A rare item of rank 2 is worth 700 + 100 + (100 << 2) = 1200, an epic one of rank 1 is worth
    // 100 + (300 << 1) = 700. The clamp on the rank keeps the shift valid for damaged values.
    switch (rarity) {
        case Rarity::COMMON: return rankPart + 100;
        case Rarity::RARE: return rankPart + rarityPart(200);
        case Rarity::EPIC: return rarityPart(400);
        case Rarity::LEGEND: return rarityPart(650);
    }
    return 0;
}

}  // namespace

// The configuration pointer is not among the saved fields, so it has to be found again after
// loading.
void EquipmentItemData::DescribeSaved(SavedFields& fields) {
    fields("dvt", dvt);
    fields("did", did);
    fields("lv", lv);
    fields("rk", rk);
    fields("rv", rv);
    fields("us", us);
    fields("gs", gs);
    fields("id", id);
}

void EquipmentItemData::init(int configID, int level, int rank) {
    // The id must be set first, as the lookup below goes by it.
    SetNew(configID, level, rank);
    LoadConfigData();
}

// Leaves the gears, the rank value and the item's own id as they were.
void EquipmentItemData::SetNew(int configID, int level, int rank) {
    did = configID;
    lv = level;
    rk = rank;
    us = 0;
}

int EquipmentItemData::GetMaxLevel() const { return GameData::GetEquipItemMaxLevel(rk); }
std::vector<StatConfig> EquipmentItemData::GetStatConfigByRank() const { return {}; }

void EquipmentItemData::LevelUp(int amount) { SaturatingAdd(lv, amount); }
void EquipmentItemData::RankUp(int amount) { SaturatingAdd(rk, amount); }

void EquipmentItemData::FixLevel() {
    // The rank is capped before the level because the highest level depends on it.
    rk = std::min(rk, kMaxRank);
    lv = std::min(lv, GetMaxLevel());
}

float EquipmentItemData::GetLevelProgress() const { return static_cast<float>(lv) / GetMaxLevel(); }
std::string EquipmentItemData::GetLevelProgressString() const { return fmt::format("{}/{}", lv, GetMaxLevel()); }

void EquipmentItemData::ApplyGear(std::shared_ptr<GearData> gearData, int slot) {
    // Slots count from 1. With one gear held, slot 1 replaces it and slot 2 appends; the append
    // ignores the number, so slots must be filled in order.
    if (std::ssize(gs) < slot) {
        gs.push_back(std::move(gearData));
    } else {
        gs.at(slot - 1) = std::move(gearData);
    }
}

std::shared_ptr<GearData> EquipmentItemData::GetGearData(int slotID) const {
    // An unfilled slot gives null, while slot 0 makes the access throw.
    return std::ssize(gs) < slotID ? nullptr : gs.at(slotID - 1);
}

float EquipmentItemData::GetGearValue(StatType statType) const {
    // The first gear with this stat counts; further ones are not added to it. Each entry is
    // dereferenced, so the list must hold no null.
    const auto gear = std::ranges::find(gs, statType, &GearData::GetGearStatType);
    return gear == gs.end() ? 0 : (*gear)->GetGearValue();
}

bool EquipmentItemData::IsGoodToUnlockGearSlot(int slotID) const {
    // Slot 3, for example, needs rank 3 and a gear in slot 2.
    return slotID == 1 || (rk >= slotID && GetGearData(slotID - 1));
}

int EquipmentItemData::GetFuseWorth() {
    const int64_t worth = BaseFuseWorth(GetRarity(), rk);
    // Each level adds a quarter of the base worth: a common item of rank 0 and level 3 gives 200 +
    // 50 * 3 = 350.
    return m_FuseWorth = Saturate(worth + static_cast<int64_t>(static_cast<float>(worth / 4) * lv));
}

int EquipmentItemData::GetMaxRankValue() const {
    switch (GetRarity()) {
        case Rarity::COMMON: return 9000;
        case Rarity::RARE: return 13500;
        case Rarity::EPIC: return 22500;
        case Rarity::LEGEND: return 33750;
    }
    return 0;
}

float EquipmentItemData::GetNextRankAmount(int rank) const {
    // The four steps take 1, 2, 4 and 8 fifteenths of the whole.
    const int share = GetMaxRankValue() / 15;
    // For a common item a share is 9000 / 15 = 600, so ranks 0 to 3 need 600, 1200, 2400 and 4800,
    // together 9000. Any other rank gets a single share.
    return static_cast<float>(rank >= 1 && rank <= 3 ? share << rank : share);
}

void EquipmentItemData::AddRankValue(int amount) { SaturatingAdd(rv, amount); }

void WeaponData::initWeapon(int configID, int level, int rank, const WeaponConfigData* config) {
    SetNew(configID, level, rank);
    // Only the pointer is kept, so the configuration must outlive the item.
    m_WeaponConfigData = config;
}

void WeaponData::LoadConfigData() { m_WeaponConfigData = GameData::Instance()->GetWeaponConfigData(did); }

const WeaponConfigData& WeaponData::Config() const {
    // Without a loaded configuration, each call looks it up by id and does not keep the result.
    return m_WeaponConfigData ? *m_WeaponConfigData : GameData::Instance()->GetWeaponDataConfig(did);
}

CharacterType WeaponData::GetCharacterType() const { return Config().characterType; }
Rarity WeaponData::GetRarity() const { return Config().rarity; }
float WeaponData::GetRateOfFire() const { return Config().GetRateOfFire(lv); }

BigNumber WeaponData::GetAttackDamage() const {
    return Config().GetAttackDamage(lv, rk) + GetGearValue(StatType::ATTACK_POINT);
}

void OutfitData::InitOutfit(int configID, int level, int rank, const OutfitConfigData* config) {
    SetNew(configID, level, rank);
    m_ConfigData = config;
}

const OutfitConfigData& OutfitData::Config() const {
    if (!m_ConfigData) throw std::logic_error("an outfit is used before its configuration is loaded");
    return *m_ConfigData;
}

int OutfitData::GetCharacterID() const { return static_cast<int>(Config().characterType); }
CharacterType OutfitData::GetCharacterType() const { return Config().characterType; }
Rarity OutfitData::GetRarity() const { return Config().rarity; }

BigNumber OutfitData::GetHP() const {
    // The gears' flat points are added before the percentage, so they are raised by it too: 100 +
    // 20 points at 10 percent give 132.
    return PlusPercent(Config().GetBaseHP(lv) + GetGearValue(StatType::HP_POINT), GetGearValue(StatType::HP));
}

BigNumber OutfitData::GetShieldPoint() const {
    return PlusPercent(Config().GetShield(lv, rk) + GetGearValue(StatType::SHIELD_POINT),
                       GetGearValue(StatType::SHIELD));
}

std::vector<StatConfig> OutfitData::GetStatConfigByRank() const {
    const auto& stats = Config().stats;
    // Each rank opens one more stat, in configured order: rank 2 gives the first two. The clamp
    // keeps a rank beyond the list from reading past its end.
    return {stats.begin(), stats.begin() + std::clamp<ptrdiff_t>(rk, 0, std::ssize(stats))};
}

void HelmetData::initHelmet(int configID, int level, int rank, const HelmetConfigData* config) {
    InitOutfit(configID, level, rank, config);
}
void HelmetData::LoadConfigData() { m_ConfigData = GetHelmetDataConfig(); }
const HelmetConfigData* HelmetData::GetHelmetDataConfig() const {
    return &GameData::Instance()->GetHelmetDataConfig(did);
}

void ArmorData::initArmor(int configID, int level, int rank, const ArmorConfigData* config) {
    InitOutfit(configID, level, rank, config);
}
void ArmorData::LoadConfigData() { m_ConfigData = GetArmorDataConfig(); }
const ArmorConfigData* ArmorData::GetArmorDataConfig() const { return &GameData::Instance()->GetArmorDataConfig(did); }

void WingData::initWing(int configID, int level, int rank, const WingConfigData* config) {
    InitOutfit(configID, level, rank, config);
}
void WingData::LoadConfigData() { m_ConfigData = GetWingDataConfig(); }
const WingConfigData* WingData::GetWingDataConfig() const { return &GameData::Instance()->GetWingDataConfig(did); }
BigNumber WingData::GetShieldPoint() const { return Config().GetShield(lv, rk); }

BigNumber PlusPercent(BigNumber amount, float percent) { return amount + amount * (percent / 100); }

// These three are the answers for an item whose type does not give its own.
int EquipmentItemData::GetCharacterID() const { return static_cast<int>(CharacterType::ALL); }
CharacterType EquipmentItemData::GetCharacterType() const { return CharacterType::NONE; }
Rarity EquipmentItemData::GetRarity() const { return Rarity::COMMON; }

HelmetData::HelmetData() : OutfitData(EquipmentType::HELMET) {}
ArmorData::ArmorData() : OutfitData(EquipmentType::ARMOR) {}
WingData::WingData() : OutfitData(EquipmentType::WING) {}
// Does not read the configuration, so it also works before that is loaded.
CharacterType WingData::GetCharacterType() const { return CharacterType::ALL; }

}  // namespace game
