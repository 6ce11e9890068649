/*
 * Draws random equipment, recipes and gear, and sets drop chances and limits by level. Equipment
 * is drawn in two ways: gated draws narrow a table by the current player's level and unlocked
 * heroes, while draws for a hero narrow it to that hero's items and ignore the player's progress.
 * In both cases the table then picks by rarity. Where the kind of equipment is known only at run
 * time, PickOfKind selects the table and returns a pointer to the common base type.
 */
#include "config/GameData.h"
#include "core/GameTypes.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"

namespace game {
namespace {

// The campaign levels at which drops get better.
constexpr int kSecondDropTier = 10;
constexpr int kThirdDropTier = 20;

// An unlocked hero lifts a gate early. At level 5 with neither hero the answer is Under10; with
// HANK unlocked it is Under20, and with FENRIR as well it is Open. FENRIR alone does not help
// below level 10, because the check for HANK comes first. From level 20 on the gate is Open for
// everyone.
DropGate PlayersGate() {
    const auto& profile = ProfileManager::MyProfile();
    if (profile.lv < kSecondDropTier && !profile.IsUnlockCharacter(CharacterType::HANK)) return DropGate::Under10;
    if (profile.lv < kThirdDropTier && !profile.IsUnlockCharacter(CharacterType::FENRIR)) return DropGate::Under20;
    return DropGate::Open;
}

template <class Config>
const Config& PickGated(const EquipmentTable<Config>& table, Rarity rarity) {
    // The gate is worked out anew for each draw, so a level or hero gained in between counts at
    // once.
    return table.Pick(table.Dropping(PlayersGate()), rarity);
}

template <class Config>
const Config& PickFor(CharacterType hero, const EquipmentTable<Config>& table, Rarity rarity) {
    // Does not ask PlayersGate, so a hero's items can be drawn before the player has unlocked that
    // hero.
    return table.Pick(table.OfHero(hero), rarity);
}

// The pick must accept all four table types, which is why callers pass a generic lambda. Each call
// returns a pointer to its own config type, and the return statement converts it to the shared
// base.
template <class Pick>
const EquipmentConfigData* PickOfKind(const GameData& data, EquipmentType type, Pick pick) {
    switch (type) {
        case EquipmentType::WEAPON: return pick(data.Weapons());
        case EquipmentType::HELMET: return pick(data.Helmets());
        case EquipmentType::ARMOR: return pick(data.Armors());
        case EquipmentType::WING: return pick(data.Wings());
        // Any other kind has no table here, so callers that cannot rule it out must test for null.
        default: return nullptr;
    }
}

}  // namespace

// The lambda takes the address of a reference that PickGated passes on from the table, so the
// caller gets a pointer to a config it does not own.
const EquipmentConfigData* GameData::GetRandomEquipmentConfigData(EquipmentType equipType, Rarity rarity) const {
    return PickOfKind(*this, equipType, [=](const auto& table) { return &PickGated(table, rarity); });
}

// Differs from GetRandomEquipmentConfigData only in the filter: the hero given decides, not the
// player's gate.
const EquipmentConfigData* GameData::GetRandomHeroEquipment(CharacterType hero, EquipmentType equipType,
                                                            Rarity rarity) const {
    return PickOfKind(*this, equipType, [=](const auto& table) { return &PickFor(hero, table, rarity); });
}

// The weights add up to 100, with weapons at 25 and wings at 5, whereas the fixed item of a loot
// box uses 20 and 10. All four kinds have a table, so the pointer can be dereferenced.
const EquipmentConfigData& GameData::GetRandomEquipmentConfigByRarity(Rarity rarity) const {
    const ChanceTable<EquipmentType> kinds{
        {EquipmentType::WEAPON, 25}, {EquipmentType::HELMET, 35}, {EquipmentType::ARMOR, 35}, {EquipmentType::WING, 5}};
    return *GetRandomEquipmentConfigData(kinds.GetRandomItem(), rarity);
}

// For callers that know the kind in advance: the result keeps its concrete type and needs no null
// check. The same holds for the three methods after it.
const WeaponConfigData& GameData::GetRandomWeaponConfigDataByRarity(Rarity rarity) const {
    return PickGated(m_Weapons, rarity);
}

const HelmetConfigData& GameData::GetRandomHelmetConfigDataByRarity(Rarity rarity) const {
    return PickGated(m_Helmets, rarity);
}

const ArmorConfigData& GameData::GetRandomArmorConfigDataByRarity(Rarity rarity) const {
    return PickGated(m_Armors, rarity);
}

const WingConfigData& GameData::GetRandomWingConfigDataByRarity(Rarity rarity) const {
    return PickGated(m_Wings, rarity);
}

// This and the next three draw for LARZ. The gift for the first video box uses this one, so it
// contains a weapon for LARZ at any level.
const WeaponConfigData& GameData::GetRandomLazrWeaponConfigDataByRarity(Rarity rarity) const {
    return PickFor(CharacterType::LARZ, m_Weapons, rarity);
}

const HelmetConfigData& GameData::GetRandomLazrHelmetConfigDataByRarity(Rarity rarity) const {
    return PickFor(CharacterType::LARZ, m_Helmets, rarity);
}

const ArmorConfigData& GameData::GetRandomLazrArmorConfigDataByRarity(Rarity rarity) const {
    return PickFor(CharacterType::LARZ, m_Armors, rarity);
}

const WingConfigData& GameData::GetRandomLazrWingConfigDataByRarity(Rarity rarity) const {
    return PickFor(CharacterType::LARZ, m_Wings, rarity);
}

// The four draws for HANK take no account of the level 10 limit that the gated ones apply.
const WeaponConfigData& GameData::GetRandomHankWeaponConfigDataByRarity(Rarity rarity) const {
    return PickFor(CharacterType::HANK, m_Weapons, rarity);
}

const HelmetConfigData& GameData::GetRandomHankHelmetConfigDataByRarity(Rarity rarity) const {
    return PickFor(CharacterType::HANK, m_Helmets, rarity);
}

const ArmorConfigData& GameData::GetRandomHankArmorConfigDataByRarity(Rarity rarity) const {
    return PickFor(CharacterType::HANK, m_Armors, rarity);
}

const WingConfigData& GameData::GetRandomHankWingConfigDataByRarity(Rarity rarity) const {
    return PickFor(CharacterType::HANK, m_Wings, rarity);
}

// The four draws for FENRIR likewise work below level 20 and without the hero.
const WeaponConfigData& GameData::GetRandomFenrirWeaponConfigDataByRarity(Rarity rarity) const {
    return PickFor(CharacterType::FENRIR, m_Weapons, rarity);
}

const HelmetConfigData& GameData::GetRandomFenrirHelmetConfigDataByRarity(Rarity rarity) const {
    return PickFor(CharacterType::FENRIR, m_Helmets, rarity);
}

const ArmorConfigData& GameData::GetRandomFenrirArmorConfigDataByRarity(Rarity rarity) const {
    return PickFor(CharacterType::FENRIR, m_Armors, rarity);
}

const WingConfigData& GameData::GetRandomFenrirWingConfigDataByRarity(Rarity rarity) const {
    return PickFor(CharacterType::FENRIR, m_Wings, rarity);
}

// ADA plays no part in PlayersGate, so these four are the draws here that ask for ADA's items by
// name.
const WeaponConfigData& GameData::GetRandomAdaWeaponConfigDataByRarity(Rarity rarity) const {
    return PickFor(CharacterType::ADA, m_Weapons, rarity);
}

const HelmetConfigData& GameData::GetRandomAdaHelmetConfigDataByRarity(Rarity rarity) const {
    return PickFor(CharacterType::ADA, m_Helmets, rarity);
}

const ArmorConfigData& GameData::GetRandomAdaArmorConfigDataByRarity(Rarity rarity) const {
    return PickFor(CharacterType::ADA, m_Armors, rarity);
}

const WingConfigData& GameData::GetRandomAdaWingConfigDataByRarity(Rarity rarity) const {
    return PickFor(CharacterType::ADA, m_Wings, rarity);
}

// Uses a chance table kept as a member, which must be filled before the first call.
RecipeType GameData::GetRandomRecipeType() const { return m_RecipeChanceTable.GetRandomItem(); }

// Builds its chance table on each call, since both the kind of equipment and the excluded IDs
// change which gears qualify. The result points into m_GearDataConfigs and is not owned by the
// caller.
const GearDataConfig* GameData::GetRandomGear(EquipmentType equipmentType, const std::vector<int>& exceptList) const {
    ChanceTable<const GearDataConfig*> gears;
    for (const GearDataConfig& gear : m_GearDataConfigs) {
        const bool isExcepted = std::ranges::find(exceptList, gear.id) != exceptList.end();
        // The gear's ratePoint is its weight among the gears left, so excluding one raises the
        // odds of the others.
        if (!isExcepted && gear.IsGoodForEquipmentType(equipmentType)) gears.AddItem(&gear, gear.ratePoint);
    }
    return gears.GetRandomItem();
}

// Goes by the level alone and not by unlocked heroes. Level 9 gives only COMMON, level 10 gives 5
// in 100 RARE, and level 20 gives 10 in 100.
ChanceTable<Rarity> GameData::GetDropEquipmentItemChance(int level) {
    if (level < kSecondDropTier) return {{Rarity::COMMON, 100}};
    if (level < kThirdDropTier) return {{Rarity::COMMON, 95}, {Rarity::RARE, 5}};
    return {{Rarity::COMMON, 90}, {Rarity::RARE, 10}};
}

// The limit rises at the same levels as the chances: 3 at level 9, 4 at level 10 and 5 from level
// 20 on.
int GameData::GetMaxDroppingEquipment(int level) {
    if (level < kSecondDropTier) return 3;
    return level < kThirdDropTier ? 4 : 5;
}

}  // namespace game
