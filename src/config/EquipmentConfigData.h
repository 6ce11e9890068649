#pragma once

#include <array>
#include <string>
#include <vector>

#include "config/StatConfig.h"
#include "core/GameEnums.h"

namespace game {

/// A named trait that a piece of equipment can carry.
struct SpecialAbilityConfigs {
    int id;
    std::string spriteName;
    int nameID;
    int desID;

    std::string GetName() const;
    std::string GetDescription() const;
};

/// The definition of a weapon, helmet, armour or wing. Owned items refer to it by kind and id.
struct EquipmentConfigData {
    static constexpr int kMaxRank = 5;

    virtual ~EquipmentConfigData() = default;

    /// The stat line that a rank, from 1, adds.
    virtual const StatConfig& GetStatConfigByRank(int rank) const { return stats.at(rank - 1); }

    const SpecialAbilityConfigs* GetSpecialAbility() const { return specialAbilityConfig; }
    Rarity GetRarity() const { return rarity; }
    EquipmentType GetEquipmentType() const { return equipmentType; }
    CharacterType GetCharacterType() const { return characterType; }
    const std::string& GetItemName() const { return name; }
    std::string GetSpriteName() const;
    int GetMaxAbilitySlot() const;
    int GetMaxGearSlot() const { return GetMaxAbilitySlot(); }

    int id = 0;
    CharacterType characterType{};    ///< NONE.
    EquipmentType equipmentType{-1};  ///< NONE.
    Rarity rarity{1};                 ///< COMMON.
    std::string name;
    int specialAbilityID = 0;
    std::vector<StatConfig> stats;  ///< One line per rank; empty for weapons.
    const SpecialAbilityConfigs* specialAbilityConfig = nullptr;
};

/// Equipment that gives hit points and shield.
struct OutfitConfigData : EquipmentConfigData {
    int GetBaseHP(int level) const { return hp + static_cast<int>(increaseHp * (level - 1)); }
    int GetBaseShield(int level) const { return shield + static_cast<int>(increaseShield * (level - 1)); }
    // The rank changes neither: its stat lines reach the hero through `GetStatConfigByRank`.
    int GetHp(int level, int /*rank*/) const { return GetBaseHP(level); }
    int GetShield(int level, int /*rank*/) const { return GetBaseShield(level); }

    int hp = 0;
    float increaseHp = 0;
    int shield = 0;
    float increaseShield = 0;
};

struct HelmetConfigData : OutfitConfigData {};

struct ArmorConfigData : OutfitConfigData {};

struct WingConfigData : OutfitConfigData {
    int attack = 0;
    float incAttack = 0;
};

/// The stat lines that one rank of a weapon adds.
using WeaponRankStats = std::vector<StatConfig>;

/// A hero's weapon, one of its sub-weapons, or a drone's weapon.
struct WeaponConfigData : EquipmentConfigData {
    /// The first line of that rank.
    const StatConfig& GetStatConfigByRank(int rank) const override { return rankStats.at(rank - 1).at(0); }
    const std::array<WeaponRankStats, kMaxRank>& GetWeaponRankStats() const { return rankStats; }

    float GetRateOfFire(int level) const { return rateOfFire + increaseROF * (level - 1); }
    /// Seconds between two shots.
    float GetAttackSpeed(int level) const { return 1 / GetRateOfFire(level); }
    float GetBaseAttackDamage(int level) const { return damage + increaseDamage * (level - 1); }
    float GetAttackDamage(int level, int rank) const;
    float GetAttackRange() const { return attackRange; }
    const std::string& GetName() const { return name; }
    const std::string& GetDescription() const { return description; }

    int damage = 0;
    float increaseDamage = 0;
    int spreadAmount = 0;  ///< Bullets per shot.
    float rateOfFire = 0;  ///< Shots per second.
    float increaseROF = 0;
    float bulletSpeed = 0;
    float bulletMaxSpeed = 0;
    float bulletMinSpeed = 0;
    float bulletAccel = 0;
    float attackRange = 0;
    std::string bulletPrefabName;
    std::string bulletSpriteName;
    std::string bulletEndEffectName;
    std::string description;
    std::vector<int> subWeaponIDs;
    std::array<WeaponRankStats, kMaxRank> rankStats;  ///< Rank 1 first; none is empty.
};

}  // namespace game
