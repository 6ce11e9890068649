#pragma once

#include <string>
#include <vector>

#include "core/GameEnums.h"
#include "core/StatType.h"

namespace game {

/// What one level of an item or a pet costs.
struct PriceData {
    int level;
    int price;
};

/// What an item of one rarity and rank is worth when it is fused into another.
struct FuseDataConfig {
    Rarity rarity;
    int rank;
    int rarityValue;
    int rankBonus;
    int levelBonus;

    int GetFuseValue(int level) const { return rarityValue + rankBonus + levelBonus * (level - 1); }
};

/// The fuse value that it takes to bring an item of one rarity up to a rank.
struct FuseCost {
    Rarity rarity;
    int rank;
    int cost;
};

/// A gear: a stat chip that is socketed into equipment or found in a match.
struct GearDataConfig {
    static constexpr int kMaxLevel = 20;

    int id;
    StatType statType;
    std::vector<float> values;
    int descriptionID;
    int ratePoint;  ///< Its weight in a random pick.
    std::vector<EquipmentType> equipmentTypes;

    /// Levels count from 1; one past the last gives the last value.
    float GetGearValue(int level) const;
    int GetMaxGearLevel() const { return kMaxLevel; }
    std::string GetGearSpriteName() const;
    bool IsGoodForEquipmentType(EquipmentType type) const;
    std::string GetGearDescription(int level) const;
};

/// The costs of raising a gear to a level, and of converting it there. Dust is gadium.
struct GearCost {
    int level;
    int gold;
    int convertGold;
    int dust;
    int convertDust;
    int gem;

    int GetConvertGoldCost() const { return convertGold; }
};

}  // namespace game
