/*
 * Holds the equipment definitions' text and sprite lookups, and the damage formula of weapons.
 */
#include "config/EquipmentConfigData.h"

#include "config/GameData.h"
#include "core/GameTypes.h"
#include "core/StatType.h"

namespace game {

std::string SpecialAbilityConfigs::GetName() const { return GameText(nameID); }

std::string SpecialAbilityConfigs::GetDescription() const { return GameText(desID); }

std::string EquipmentConfigData::GetSpriteName() const {
    return GameData::GetEquipmentItemSpriteName(id, equipmentType);
}

// The rarity's number is the slot count from RARE to LEGEND; any other rarity gets 1.
int EquipmentConfigData::GetMaxAbilitySlot() const {
    return rarity >= Rarity::RARE && rarity <= Rarity::LEGEND ? static_cast<int>(rarity) : 1;
}

float WeaponConfigData::GetAttackDamage(int level, int rank) const {
    float bonusPercent = 0;
    // Percentages add up before they are applied: base 200 with ATK lines of 10 and 5 gives 230.
    // Ranks above kMaxRank count as kMaxRank, and rank 0 adds nothing.
    for (int reached = 1; reached <= std::min(rank, kMaxRank); ++reached) {
        const StatConfig& line = GetStatConfigByRank(reached);
        if (line.statType == StatType::ATK) bonusPercent += line.value;
    }
    const float base = GetBaseAttackDamage(level);
    return base + base * bonusPercent / 100;
}

}  // namespace game
