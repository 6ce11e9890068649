/*
 * Reads the equipment sheets into tables of weapons, drone weapons, helmets, armor and wings, and
 * answers lookups by id, type or hero. ReadIdentity fills the columns common to all kinds, then
 * ReadWeapon or ReadOutfit adds the rest, with rank bonuses parsed by ParseStatLine.
 * LoadSpecialAbilityConfig must run before the loaders of hero weapons, helmets, armor and wings,
 * because each of those items looks up its ability while its row is read. Drone weapons take no
 * ability and stay in a table of their own.
 */
#include "config/GameData.h"
#include "config/TableFile.h"
#include "core/GameTypes.h"
#include "core/Utilss.h"
#include "engine/base/Text.h"

namespace game {
namespace {

// Index 0 stands for rank 1. Raising kMaxRank without adding names here would still compile, but
// leave empty column names at the end.
constexpr std::array<std::string_view, EquipmentConfigData::kMaxRank> kRankColumns{"Rank_1", "Rank_2", "Rank_3",
                                                                                   "Rank_4", "Rank_5"};

/// "ATK:5". An unknown code gives a line of `NONE`.
StatConfig ParseStatLine(std::string_view column, std::string_view entry) {
    const auto pieces = engine::Split(entry, ':');
    const auto value = pieces.size() >= 2 ? engine::ParseFloat(pieces[1]) : std::nullopt;
    // An entry without a colon, or with no number after it, ends here. The return below relies on
    // Reject not coming back, since reading an empty optional is undefined.
    if (!value) TableRow::Reject(column, entry, "a stat code, a colon and a number");
    return {GameData::GetStatTypeByName(pieces[0]), *value};
}

// The equipment type comes from the caller, who knows which sheet is being read; the other fields
// come from the row.
void ReadIdentity(const TableRow& row, EquipmentType type, EquipmentConfigData& item) {
    item.equipmentType = type;
    item.id = row.Whole("ID");
    item.name = row.Text("Name");
    item.rarity = row.Numbered<Rarity>("Rarity", 1);
    item.characterType = row.Numbered<CharacterType>("Character", 0);
}

/// The columns that heroes' and drones' weapons share.
WeaponConfigData ReadWeapon(const TableRow& row) {
    WeaponConfigData weapon;
    ReadIdentity(row, EquipmentType::WEAPON, weapon);
    weapon.description = row.Text("WeaponDescription");
    weapon.rateOfFire = row.Decimal("ROF", 1);
    weapon.increaseROF = row.Decimal("incROF", 1);
    weapon.damage = row.Whole("Damage", 1);
    weapon.increaseDamage = row.Decimal("incDamage", 1);
    weapon.attackRange = row.Decimal("Range", 1);
    weapon.spreadAmount = row.Whole("BulletAmount", 1);
    // BulletIncreaseAmount, like BulletIncreaseSpeed further down, is checked without being stored
    // in the weapon.
    row.ValidateWhole("BulletIncreaseAmount");
    weapon.bulletMaxSpeed = row.Decimal("BulletMaxSpeed", 1);
    weapon.bulletMinSpeed = row.Decimal("BulletMinSpeed", 1);
    weapon.bulletAccel = row.Decimal("BulletAccelSpeed", 1);
    weapon.bulletSpeed = row.Decimal("BulletSpeed", 1);
    row.ValidateDecimal("BulletIncreaseSpeed");
    weapon.bulletPrefabName = row.Text("BulletPrefabName");
    weapon.bulletSpriteName = row.Text("BulletSpriteName");
    weapon.bulletEndEffectName = row.Text("EndEffectName");
    for (size_t rank = 0; rank < kRankColumns.size(); ++rank) {
        // One cell may hold several bonuses: "ATK:5|ATK:7" under Rank_2 adds two lines to
        // rankStats[1].
        for (const std::string& entry : row.List(kRankColumns[rank], '|')) {
            weapon.rankStats[rank].push_back(ParseStatLine(kRankColumns[rank], entry));
        }
    }
    return weapon;
}

}  // namespace

void GameData::LoadSpecialAbilityConfig() {
    ForEachRow("SpecialAbility", [this](const TableRow& row) {
        const SpecialAbilityConfigs ability{
            .id = row.Whole("ID"),
            .spriteName = row.Text("SpriteName"),
            .nameID = row.Whole("NameID", 0),
            .desID = row.Whole("DesID", 0),
        };
        m_SpecialAbilityConfigs.Add(ability.id, ability);
    });
}

void GameData::ReadSpecialAbility(const TableRow& row, EquipmentConfigData& item) const {
    item.specialAbilityID = row.Whole("SpecID", 0);
    // The item keeps a pointer to the ability beside its id. It is looked up once, at load, so an
    // ability added later would not reach items already read.
    item.specialAbilityConfig = GetSpecialAbilityConfig(item.specialAbilityID);
}

void GameData::LoadWeapon() {
    // The four hero sheets are added with the active flag set and SubWeapon with it cleared, yet
    // all five fill m_Weapons. The flag is what sets sub-weapons apart there.
    for (const char* sheet : {"LarzWeapon", "HankWeapon", "FenrirWeapon", "AdaWeapon"}) LoadWeapon(sheet, true);
    LoadWeapon("SubWeapon", false);
}

void GameData::LoadWeapon(std::string_view fileName, bool isActive) {
    ForEachRow(fileName, [&](const TableRow& row) {
        WeaponConfigData weapon = ReadWeapon(row);
        // WeaponType is checked only; the equipment type was already set to WEAPON by ReadWeapon.
        row.ValidateWhole("WeaponType");
        ReadSpecialAbility(row, weapon);
        weapon.subWeaponIDs = row.WholeList("SubWeapons", '|');
        m_Weapons.Add(std::move(weapon), isActive);
    });
}

void GameData::LoadDroneWeapon() {
    ForEachRow("DroneWeapon", [this](const TableRow& row) {
        const WeaponConfigData weapon = ReadWeapon(row);
        // ReadWeapon has already taken incDamage as a decimal. Drone sheets put it through this
        // further check for a whole number, which hero sheets do not.
        row.ValidateWhole("incDamage");
        m_DroneWeaponDataConfigs.Add(weapon.id, weapon);
    });
}

// Serves helmets, armor and wings, so Outfit needs the health, shield and stats fields used below
// as well as those of EquipmentConfigData. The template is defined here and instantiated by the
// three loaders that follow.
template <class Outfit>
Outfit GameData::ReadOutfit(const TableRow& row, EquipmentType type) const {
    Outfit outfit;
    ReadIdentity(row, type, outfit);
    outfit.hp = row.Whole("HP", 1);
    outfit.increaseHp = row.Decimal("IncreaseHP", 1);
    outfit.shield = row.Whole("Shield", 1);
    outfit.increaseShield = row.Decimal("IncShield", 1);
    ReadSpecialAbility(row, outfit);
    // Unlike a weapon, an outfit has one stat line per rank and each column is required. They are
    // appended in column order, so the line for rank 3 is the third one added.
    for (const auto column : kRankColumns) outfit.stats.push_back(ParseStatLine(column, row.Required(column)));
    return outfit;
}

void GameData::LoadHelmet() {
    for (const char* sheet : {"HelmetHank", "HelmetLarz", "HelmetFenrir", "HelmetAda"}) {
        ForEachRow(sheet, [this](const TableRow& row) {
            m_Helmets.Add(ReadOutfit<HelmetConfigData>(row, EquipmentType::HELMET));
        });
    }
}

void GameData::LoadArmor() {
    for (const char* sheet : {"ArmorHank", "ArmorFenrir", "ArmorLarz", "ArmorAda"}) {
        ForEachRow(sheet, [this](const TableRow& row) {
            m_Armors.Add(ReadOutfit<ArmorConfigData>(row, EquipmentType::ARMOR));
        });
    }
}

void GameData::LoadWing() {
    ForEachRow("Wing", [this](const TableRow& row) {
        // Not const, because the two attack columns that only wings have are filled in before the
        // wing is moved into its table.
        auto wing = ReadOutfit<WingConfigData>(row, EquipmentType::WING);
        wing.attack = row.Whole("Attack", 1);
        wing.incAttack = row.Decimal("IncAttack", 1);
        m_Wings.Add(std::move(wing));
    });
}

// Callers must be ready for null, which is the answer for a type outside the four cases. The
// weapon lookup already returns a pointer, while the other three give a reference whose address is
// taken, so the result points at the stored entry and is not the caller's to delete.
const EquipmentConfigData* GameData::GetEquipmentConfigData(int id, EquipmentType type) const {
    switch (type) {
        case EquipmentType::WEAPON: return GetWeaponConfigData(id);
        case EquipmentType::HELMET: return &GetHelmetDataConfig(id);
        case EquipmentType::ARMOR: return &GetArmorDataConfig(id);
        case EquipmentType::WING: return &GetWingDataConfig(id);
        default: return nullptr;
    }
}

const EquipmentConfigData* GameData::GetEquipmentConfigData(int id, ItemType type) const {
    // An item type with no matching equipment type becomes NONE, which ends in the default case
    // above and gives null.
    return GetEquipmentConfigData(id, EquipmentTypeOf(type).value_or(EquipmentType::NONE));
}

const SpecialAbilityConfigs* GameData::GetSpecialAbilityConfig(int id) const {
    return m_SpecialAbilityConfigs.Find(id);
}

// Each rank adds 20 levels on top of a base of 20: rank 1 gives 40, rank 3 gives 80 and rank 5
// gives 120. A rank out of range counts as rank 1, so 0 and 6 both give 40.
int GameData::GetEquipItemMaxLevel(int rank) {
    constexpr int kLevelsPerRank = 20;
    const bool isKnown = rank >= 1 && rank <= EquipmentConfigData::kMaxRank;
    return kLevelsPerRank * ((isKnown ? rank : 1) + 1);
}

Color GameData::GetRarityColor(Rarity rarity) {
    switch (rarity) {
        case Rarity::RARE: return Utilss::GetColor("#01A8FF");
        case Rarity::EPIC: return Utilss::GetColor("#B500FF");
        case Rarity::LEGEND: return Utilss::GetColor("#FFA700");
        // COMMON has no case of its own and shares white with any value outside the enum's named
        // cases above.
        default: return engine::kWhite;
    }
}

std::string GameData::GetEquipmentItemSpriteName(int id, EquipmentType type) {
    // Lowercasing comes last and covers the whole string, so the enum name's own case does not
    // reach the sprite name.
    return engine::ToLower(engine::Format("ico-{0}-{1:00}", engine::EnumName(type), id));
}

// This and the getters below differ only in table and hero. Each returns its list by value, so a
// caller may sort or filter it, but the entries it points to are const.
std::vector<const WeaponConfigData*> GameData::GetActiveLarz_WeaponDataConfig() const {
    return m_Weapons.ActiveOfHero(CharacterType::LARZ);
}
std::vector<const WeaponConfigData*> GameData::GetLarz_WeaponDataConfig() const {
    return m_Weapons.OfHero(CharacterType::LARZ);
}
std::vector<const HelmetConfigData*> GameData::GetLarz_HelmetDataConfig() const {
    return m_Helmets.OfHero(CharacterType::LARZ);
}
std::vector<const ArmorConfigData*> GameData::GetLarz_ArmorDataConfig() const {
    return m_Armors.OfHero(CharacterType::LARZ);
}
// The accessory getters read m_Wings, so what they call an accessory is what the loaders call a
// wing.
std::vector<const WingConfigData*> GameData::GetLarz_AccessoryDataConfig() const {
    return m_Wings.OfHero(CharacterType::LARZ);
}
std::vector<const WeaponConfigData*> GameData::GetActiveHank_WeaponDataConfig() const {
    return m_Weapons.ActiveOfHero(CharacterType::HANK);
}
std::vector<const WeaponConfigData*> GameData::GetHank_WeaponDataConfig() const {
    return m_Weapons.OfHero(CharacterType::HANK);
}
std::vector<const HelmetConfigData*> GameData::GetHank_HelmetDataConfig() const {
    return m_Helmets.OfHero(CharacterType::HANK);
}
std::vector<const ArmorConfigData*> GameData::GetHank_ArmorDataConfig() const {
    return m_Armors.OfHero(CharacterType::HANK);
}
std::vector<const WingConfigData*> GameData::GetHank_AccessoryDataConfig() const {
    return m_Wings.OfHero(CharacterType::HANK);
}
std::vector<const WeaponConfigData*> GameData::GetActiveFenrir_WeaponDataConfig() const {
    return m_Weapons.ActiveOfHero(CharacterType::FENRIR);
}
std::vector<const WeaponConfigData*> GameData::GetFenrir_WeaponDataConfig() const {
    return m_Weapons.OfHero(CharacterType::FENRIR);
}
std::vector<const HelmetConfigData*> GameData::GetFenrir_HelmetDataConfig() const {
    return m_Helmets.OfHero(CharacterType::FENRIR);
}
std::vector<const ArmorConfigData*> GameData::GetFenrir_ArmorDataConfig() const {
    return m_Armors.OfHero(CharacterType::FENRIR);
}
std::vector<const WingConfigData*> GameData::GetFenrir_AccessoryDataConfig() const {
    return m_Wings.OfHero(CharacterType::FENRIR);
}
std::vector<const WeaponConfigData*> GameData::GetActiveAda_WeaponDataConfig() const {
    return m_Weapons.ActiveOfHero(CharacterType::ADA);
}
std::vector<const WeaponConfigData*> GameData::GetAda_WeaponDataConfig() const {
    return m_Weapons.OfHero(CharacterType::ADA);
}
std::vector<const HelmetConfigData*> GameData::GetAda_HelmetDataConfig() const {
    return m_Helmets.OfHero(CharacterType::ADA);
}
std::vector<const ArmorConfigData*> GameData::GetAda_ArmorDataConfig() const {
    return m_Armors.OfHero(CharacterType::ADA);
}
std::vector<const WingConfigData*> GameData::GetAda_AccessoryDataConfig() const {
    return m_Wings.OfHero(CharacterType::ADA);
}

}  // namespace game
