#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/BigNumber.h"
#include "core/GameEnums.h"
#include "core/StatType.h"

namespace game {

struct CharacterDataConfig;
class ArmorData;
class EquipmentItemData;
class GearData;
class HelmetData;
class SavedFields;
class WeaponData;
class WingData;

/// An owned hero: its level and what it wears. A slot that names a missing item counts as empty.
class CharacterProfileData {
public:
    static constexpr int kNoItem = -1;

    CharacterType cid{1};  ///< LARZ.
    int lv = 1;
    int exp = 0;  ///< Gathered towards the next level.
    // The inventory ids of the worn weapon, armor, helmet and wing.
    int wp = kNoItem;
    int arm = kNoItem;
    int hlm = kNoItem;
    int wg = kNoItem;

    // As they were at the last `Load`: the end-of-match card fills its bar from here.
    int m_PreviousEXP = 0;
    int m_PreviousLevel = 0;

    void DescribeSaved(SavedFields& fields);

    void Init(int id) { cid = static_cast<CharacterType>(id); }
    /// Applies pending level-ups and gathers the worn gears. Must run before anything else is asked.
    void Load();
    CharacterType GetCharacterType() const { return cid; }
    const CharacterDataConfig* GetCharacterDataConfig() const;
    std::string GetCharacterName() const;

    // Level. Each one gained gives the player a skill point; the last row of the experience table is the last level.
    void AddEXP(int amount);
    void ConsumeEXP(int amount);
    void LevelUp();
    int GetLevel() const { return lv; }
    int GetEXP() const { return exp; }
    int GetPreviousEXP() const { return m_PreviousEXP; }
    int GetPreviousLevel() const { return m_PreviousLevel; }
    float GetCurrentEXPProgress() const;
    float GetPreviousEXPProgress() const;
    std::string GetCurrentEXPProgressString() const;
    /// The full bar of the level just reached.
    std::string GetCurrentEXPProgressString2() const;
    bool IsGoodToUnlockWingSlot() const;

    // Slots. `PlayerProfile::EquipItem` also marks the new item as worn.
    void EquipWeapon(int inventoryID);
    void EquipHelmet(int inventoryID);
    void EquipArmor(int inventoryID);
    void EquipWing(int inventoryID);
    /// Marks the slot's item as not worn; the slot keeps its id.
    void UnEquip(EquipmentType et);
    int GetEquippedWeaponInventoryID() const { return wp; }
    int GetEquippedHelmetInventoryID() const { return hlm; }
    int GetEquippedArmorInventoryID() const { return arm; }
    int GetEquippedWingInventoryID() const { return wg; }
    std::shared_ptr<EquipmentItemData> GetEquippedItem(EquipmentType et) const;
    std::shared_ptr<WeaponData> GetEquippedWeaponData() const;
    std::shared_ptr<HelmetData> GetEquippedHelmetData() const;
    std::shared_ptr<ArmorData> GetEquippedArmorData() const;
    std::shared_ptr<WingData> GetEquippedWingData() const;
    // Configuration ids, or `kNoItem`.
    int GetEquippedWeaponID() const;
    int GetEquippedHelmetID() const;
    int GetEquippedArmorID() const;
    int GetEquippedWingID() const;

    // Gears. One that is put into a worn item counts only after `UpdateGearData`.
    void UpdateGearData() { m_GearDatas = GetGearDatas(); }
    std::vector<std::shared_ptr<GearData>> GetGearDatas() const;
    float GetStatValueFromItemGear(StatType statType) const;

    // Stats.
    BigNumber GetTotalAttackFromItem() const;
    BigNumber GetTotalHPFromItem() const;
    BigNumber GetTotalShieldFromItem() const;
    BigNumber GetTotalAttack() const;
    BigNumber GetTotalHP() const;
    BigNumber GetTotalShield() const;
    // Percentages, with what the worn items' ranks bring.
    float GetCriticalChance() const { return BonusWithRanks(StatType::CRITICAL); }
    float GetCriticalDamage() const { return BonusWithRanks(StatType::CRITICAL_DAMAGE); }
    float GetBonusBossDamage() const { return BonusWithRanks(StatType::DAMAGE_TO_BOSS); }
    float GetBonusReduceImpactDamage() const { return BonusWithRanks(StatType::IMPACT_DAMAGE_REDUCE); }
    float GetBonusReduceBulletDamage() const { return BonusWithRanks(StatType::BULLET_DAMAGE_REDUCE); }
    float GetBonusReduceAllDamage() const { return BonusWithRanks(StatType::ALL_DAMAGE_REDUCE); }
    float GetBonusEvade() const { return BonusWithRanks(StatType::EVADE); }
    float GetBonusShieldRegenRate() const { return BonusWithRanks(StatType::REGEN_SHIELD); }

private:
    void ApplyLevelUps();
    void Equip(EquipmentType et, int& slot, int inventoryID);
    int EquippedConfigID(EquipmentType et) const;
    BigNumber SumOverItems(BigNumber (EquipmentItemData::*stat)() const) const;
    /// Percent, from the worn gears and the skill tree.
    float Bonus(StatType statType) const;
    /// `Bonus` and the stat lines of the worn items' ranks, which the match applies as well: a weapon of rank 2 may
    /// bring 10 % critical chance.
    float BonusWithRanks(StatType statType) const;

    int m_TargetEXP = 0;
    mutable const CharacterDataConfig* m_CharacterDataConfig = nullptr;
    std::vector<std::shared_ptr<GearData>> m_GearDatas;
};

}  // namespace game
