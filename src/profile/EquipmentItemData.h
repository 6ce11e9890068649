#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/BigNumber.h"
#include "core/GameEnums.h"
#include "core/StatType.h"
#include "profile/GearData.h"

namespace game {

struct ArmorConfigData;
struct HelmetConfigData;
struct OutfitConfigData;
struct StatConfig;
struct WeaponConfigData;
struct WingConfigData;

/// Anything in the player's inventory.
class InventoryItemData {
public:
    int id = 0;  ///< Inventory id: unique in the profile and never reused.

    void SetInventoryID(int inventoryID) { id = inventoryID; }
    int GetInventoryID() const { return id; }
};

/// An owned weapon, helmet, armor or wing. The saved text reads into this class; the load then gives each its kind.
class EquipmentItemData : public InventoryItemData {
public:
    static constexpr int kMaxRank = 5;

    EquipmentType dvt{};                        ///< WEAPON.
    int did = 0;                                ///< Configuration id.
    int lv = 0;                                 ///< Level.
    int rk = 0;                                 ///< Rank.
    int rv = 0;                                 ///< Rank value gathered by fusing.
    int us = 0;                                 ///< 1 while a hero wears it.
    std::vector<std::shared_ptr<GearData>> gs;  ///< Socketed gears, by slot.

    virtual ~EquipmentItemData() = default;
    void DescribeSaved(SavedFields& fields);

    virtual void init(int configID, int level, int rank);
    virtual void LoadConfigData() {}
    virtual int GetCharacterID() const;
    virtual CharacterType GetCharacterType() const;
    virtual Rarity GetRarity() const;
    virtual BigNumber GetShieldPoint() const { return 0; }
    virtual BigNumber GetHP() const { return 0; }
    virtual int GetMaxLevel() const;
    /// The stat lines that its rank has opened.
    virtual std::vector<StatConfig> GetStatConfigByRank() const;

    int GetEquipmentID() const { return did; }
    void SetEquipmentType(EquipmentType type) { dvt = type; }
    EquipmentType GetEquipmentType() const { return dvt; }
    bool IsUsing() const { return us == 1; }
    void Use(bool isUse) { us = isUse; }

    // Level and rank. Raising them is not capped: the screens ask `IsMaxLevel` and `IsMaxRank` first.
    int GetLevel() const { return lv; }
    int GetRank() const { return rk; }
    void LevelUp(int amount);
    void RankUp(int amount);
    void FixLevel();
    bool IsMaxLevel() const { return lv == GetMaxLevel(); }
    bool IsMaxRank() const { return rk == kMaxRank; }
    float GetLevelProgress() const;
    std::string GetLevelProgressString() const;

    // Gears. Slots count from 1.
    /// Replaces the slot's gear, or fills the first free slot when that one is empty.
    void ApplyGear(std::shared_ptr<GearData> gearData, int slot);
    std::vector<std::shared_ptr<GearData>> GetGearDatas() const { return gs; }
    std::shared_ptr<GearData> GetGearData(int slotID) const;
    /// Of the first gear with that stat alone.
    float GetGearValue(StatType statType) const;
    bool IsGoodToUnlockGearSlot(int slotID) const;

    // Fusing.
    int GetFuseWorth();
    int GetMaxRankValue() const;
    float GetNextRankAmount(int rank) const;
    void AddRankValue(int amount);
    void SetRankValue(int amount) { rv = amount; }

protected:
    void SetNew(int configID, int level, int rank);

private:
    int m_FuseWorth = 0;
};

/// An owned weapon.
class WeaponData : public EquipmentItemData {
public:
    /// Null for an unknown id, for which the getters that need it throw.
    const WeaponConfigData* m_WeaponConfigData = nullptr;

    virtual void initWeapon(int configID, int level, int rank, const WeaponConfigData* config);
    void LoadConfigData() override;
    int GetCharacterID() const override { return static_cast<int>(GetCharacterType()); }
    CharacterType GetCharacterType() const override;
    Rarity GetRarity() const override;

    BigNumber GetAttackDamage() const;
    float GetRateOfFire() const;
    const WeaponConfigData* GetConfigData() const { return m_WeaponConfigData; }

private:
    const WeaponConfigData& Config() const;
};

/// What helmets, armors and wings share: hit points, shield and stat lines.
class OutfitData : public EquipmentItemData {
public:
    int GetCharacterID() const override;
    CharacterType GetCharacterType() const override;
    Rarity GetRarity() const override;
    BigNumber GetShieldPoint() const override;
    BigNumber GetHP() const override;
    std::vector<StatConfig> GetStatConfigByRank() const override;

protected:
    explicit OutfitData(EquipmentType type) { dvt = type; }
    void InitOutfit(int configID, int level, int rank, const OutfitConfigData* config);
    const OutfitConfigData& Config() const;

    const OutfitConfigData* m_ConfigData = nullptr;
};

/// An owned helmet.
class HelmetData : public OutfitData {
public:
    HelmetData();
    virtual void initHelmet(int configID, int level, int rank, const HelmetConfigData* config);
    void LoadConfigData() override;
    const HelmetConfigData* GetHelmetDataConfig() const;
};

/// An owned armor.
class ArmorData : public OutfitData {
public:
    ArmorData();
    virtual void initArmor(int configID, int level, int rank, const ArmorConfigData* config);
    void LoadConfigData() override;
    const ArmorConfigData* GetArmorDataConfig() const;
};

/// An owned wing. Any hero may wear it, and gears add nothing to its shield.
class WingData : public OutfitData {
public:
    WingData();
    virtual void initWing(int configID, int level, int rank, const WingConfigData* config);
    void LoadConfigData() override;
    CharacterType GetCharacterType() const override;
    BigNumber GetShieldPoint() const override;
    const WingConfigData* GetWingDataConfig() const;
};

/// The amount, raised by that share of itself.
BigNumber PlusPercent(BigNumber amount, float percent);

/// What the hero view needs to draw one worn item.
struct EquipmentMiniData {
    int id = 0;  ///< Configuration id.
    int rank = 0;
};

}  // namespace game
