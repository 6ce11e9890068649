#pragma once

#include <string>
#include <vector>

#include "core/BigNumber.h"
#include "core/GameEnums.h"
#include "core/StatType.h"

namespace game {

/// A hero's own numbers, before equipment, and how they grow with each level.
struct CharacterDataConfig {
    int id = 0;
    int baseHealthPoint = 0;
    int increaseHP = 0;
    int attack = 0;
    int increaseAttack = 0;
    int baseShieldPoint = 0;
    int increaseShield = 0;
    int baseEnergyPoint = 0;
    float moveSpeed = 0;
    float minSpeed = 0;
    float maxSpeed = 0;  ///< The speed at which the hero walks.
    float accelSpeed = 0;
    float detectRange = 0;
    float rechargeShieldRate = 0.5f;  ///< Percent of the full shield per second.
    std::string name;
    CharacterType characterType = static_cast<CharacterType>(id);

    BigNumber GetHP(int level) const { return baseHealthPoint + increaseHP * (level - 1); }
    BigNumber GetAttack(int level) const { return attack + increaseAttack * (level - 1); }
};

/// What it takes to get a hero.
struct UnlockCharacterCondition {
    // The values of `unlockType`.
    static constexpr int kGoldAtLevelOrGems = 0;
    static constexpr int kGemsOnly = 1;
    static constexpr int kFreeAtLevel = 2;

    CharacterType characterType;
    int unlockType;
    int requiredLevel;  ///< Campaign levels passed.
    int requiredGold;
    int requiredGem;
    bool isActive = true;  ///< False for a hero who is "coming soon".
};

/// The equipment ids that a hero starts with.
struct CharacterBaseEquipment {
    CharacterType characterType;
    int weapon;
    int helmet;
    int armor;
};

/// The experience that it takes to reach a hero level from the one below.
struct LevelRequirement {
    int level;
    int experience;
};

/// The text that describes a stat, with a place for its value.
struct StatDescription {
    StatType statType;
    int descriptionID;

    std::string GetDescriptionFormat() const;
};

/// The price of raising a talent to a level.
struct TalentUpgradePrice {
    int level;
    BigNumber price;  ///< Gold.
    int point;        ///< Skill points.
};

/// A talent, and what it is worth at each level.
struct SkillConfig {
    static constexpr int kMaxLevel = 20;

    int id;
    StatType statType;
    int descriptionID;
    std::vector<float> values;

    /// Level 0 is a talent not yet learnt.
    float GetValue(int level) const { return level == 0 ? 0 : values.at(level - 1); }
    std::string GetDescriptionFormat() const;
    std::string GetDescription(float value) const;
};

/// One cell of the talent board.
struct SkillOnBoard {
    int id;
    int col;
    int row;
    int skillID1;
    std::string skillSpriteName;
    const SkillConfig* m_SkillConfig;  ///< Null when `skillID1` names no talent.

    StatType GetSkillStatType() const { return m_SkillConfig ? m_SkillConfig->statType : StatType::NONE; }
    float GetSkillValue(int level) const { return m_SkillConfig ? m_SkillConfig->GetValue(level) : 0; }
};

}  // namespace game
