#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/DescriptionInfo.h"
#include "config/EnemyRecords.h"
#include "config/EquipmentTable.h"
#include "config/HeroRecords.h"
#include "config/IAPPackage.h"
#include "config/KeyedTable.h"
#include "config/PetRecords.h"
#include "config/RewardRecords.h"
#include "config/TextRecords.h"
#include "config/UpgradeRecords.h"
#include "config/VipRecords.h"
#include "core/ChanceTable.h"
#include "core/Engine.h"
#include "core/GameEnums.h"
#include "core/StatType.h"
#include "core/TutorialType.h"

namespace game {

class EquipmentItemData;
class TableRow;

/// The text of that id in the current language; empty for an unknown id.
std::string GameText(int id);

/// The game's configuration: it loads every table when it is created, and from then on answers lookups, prices and
/// random picks. Records keep their address for the whole run.
///
/// A lookup that gives a pointer answers null for a missing key; one that gives a reference or a number throws
/// `std::out_of_range`, unless it says otherwise.
class GameData : public Component {
public:
    static constexpr int LEGEND_BOX_KEY_PRICE = 20;
    static constexpr int WORLD_ENABLED = 4;  ///< The highest world that can be chosen.
    static constexpr int ENDLESS_REQUIRE_UNLOCK = 15;
    static constexpr int BOSSMODE_REQUIRE_UNLOCK = 16;
    static constexpr int COURIER_LEVEL_MAX = CourierDataConfig::kMaxLevel;
    static constexpr int LEVEL_REQUIRED_TUT_CRAFTING = 5;
    static constexpr int LEVEL_REQUIRED_TUT_UPGRADE = 1;
    static constexpr int ENDLESS_BASE_LEVEL_NORMAL = 2;
    static constexpr int ENDLESS_BASE_LEVEL_HEROIC = 10;
    static constexpr std::string_view PAID_MISSING_PRIORITY_CARD_DAY = "2020-09-15";
    static constexpr int kLevelsPerWorld = 20;
    static constexpr int kMaxVipRank = 10;
    /// From this rank on, the daily quests' rewards are doubled and their last two quests open.
    static constexpr int kVipRankOfQuestBonus = 6;

    using CraftingInputs = std::vector<std::shared_ptr<EquipmentItemData>>;
    using RarityOdds = std::array<float, 4>;  ///< `COMMON` first.
    using Packs = std::vector<const IAPPackage*>;

    static Ref<GameData> Instance() { return m_Instance; }

    /// Which table ended the start-up load, and why; empty when all of them loaded. After a failure the profile must be
    /// neither loaded nor saved: against empty tables it would lose its items.
    const std::string& GetLoadFailure() const { return m_LoadFailure; }

    // Texts and languages (GameDataTexts.cpp).

    /// Stores the language and tells the screens. Throws `ContentError` for a missing or broken table.
    void LoadGameText(LANGUAGE_ID languageID);
    LANGUAGE_ID GetCurrentLanguage() const;
    static void SetCurrentLanguage(LANGUAGE_ID languageID);
    std::string GetGameTextByID(int id) const;
    const std::vector<LanguageInfo>& GetLanguageList() const { return m_LanguageInfoList; }
    const LanguageInfo* GetLanguageInfo(std::string_view systemLanguage) const;
    std::string GetRandomGameTip() const;
    std::string GetLevelDifficultyName(LevelDifficulty levelDifficulty) const;

    // Worlds (GameDataWorlds.cpp). An overall level counts through all of them; an unknown world never throws.

    /// The world of the level that follows this many passed ones; 0 beyond the last.
    int GetWorldByLevel(int level) const;
    /// How many of the world's levels lie within `level` overall ones; negative before the world.
    int GetCurrentLevelInWorld(int world, int level) const;
    /// The number of levels in the world.
    int GetWorldMaxLevel(int world) const;
    /// The overall number of a level in a world.
    int GetConvertedLevel(int world, int selectedLevel) const;
    /// The overall number of the world's last level.
    static int GetWorldLevelMaxByID(int id);
    std::string GetWorldNameByID(int id) const;

    // Heroes, stats and talents (GameDataHeroes.cpp).

    static StatType GetStatTypeByName(std::string_view name);
    /// Empty for a stat without a description.
    std::string GetStatDescriptionFormat(StatType statType) const;
    static std::string GetCharacterName(CharacterType characterType);
    const CharacterDataConfig& GetCharacterDataConfig(int charID) const;
    const CharacterDataConfig& GetCharacterDataConfig(CharacterType characterType) const;
    void SetCharacterDataConfig(int id, CharacterDataConfig characterDataConfig);
    const CharacterBaseEquipment& GetCharacterBaseEquipment(CharacterType characterType) const;
    const UnlockCharacterCondition& GetUnlockCharacterCondition(CharacterType characterType) const;
    static std::shared_ptr<ItemPackage> GetUnlockPrice(CharacterType characterType);
    int GetLevelRequireEXP(int level) const;
    /// The last level of the experience table.
    int GetMaxHeroLevel() const;
    const SkillConfig* GetSkillConfig(int id) const;
    const SkillOnBoard* GetCharacterSkill(int id) const;
    const std::vector<SkillOnBoard>& GetCharacterSkill() const { return m_TalenSkillBoard; }
    const TalentUpgradePrice* GetTalentUpgradePriceConfig(int level) const;
    /// -1 at the last level.
    BigNumber GetTalentUpgradePrice(int level) const;

    // Equipment (GameDataEquipment.cpp).

    const EquipmentTable<WeaponConfigData>& Weapons() const { return m_Weapons; }
    const EquipmentTable<HelmetConfigData>& Helmets() const { return m_Helmets; }
    const EquipmentTable<ArmorConfigData>& Armors() const { return m_Armors; }
    const EquipmentTable<WingConfigData>& Wings() const { return m_Wings; }
    const WeaponConfigData* GetWeaponConfigData(int id) const { return m_Weapons.Find(id); }
    const WeaponConfigData& GetWeaponDataConfig(int id) const { return m_Weapons.At(id); }
    const HelmetConfigData& GetHelmetDataConfig(int id) const { return m_Helmets.At(id); }
    const ArmorConfigData& GetArmorDataConfig(int id) const { return m_Armors.At(id); }
    const WingConfigData& GetWingDataConfig(int id) const { return m_Wings.At(id); }
    /// Null for another kind and for a missing weapon; a missing helmet, armour or wing throws.
    const EquipmentConfigData* GetEquipmentConfigData(int id, EquipmentType type) const;
    const EquipmentConfigData* GetEquipmentConfigData(int id, ItemType type) const;
    const SpecialAbilityConfigs* GetSpecialAbilityConfig(int id) const;
    static int GetEquipItemMaxLevel(int rank);
    static Color GetRarityColor(Rarity rarity);
    static std::string GetEquipmentItemSpriteName(int id, EquipmentType type);

    std::vector<const WeaponConfigData*> GetActiveLarz_WeaponDataConfig() const;
    std::vector<const WeaponConfigData*> GetLarz_WeaponDataConfig() const;
    std::vector<const HelmetConfigData*> GetLarz_HelmetDataConfig() const;
    std::vector<const ArmorConfigData*> GetLarz_ArmorDataConfig() const;
    std::vector<const WingConfigData*> GetLarz_AccessoryDataConfig() const;
    std::vector<const WeaponConfigData*> GetActiveHank_WeaponDataConfig() const;
    std::vector<const WeaponConfigData*> GetHank_WeaponDataConfig() const;
    std::vector<const HelmetConfigData*> GetHank_HelmetDataConfig() const;
    std::vector<const ArmorConfigData*> GetHank_ArmorDataConfig() const;
    std::vector<const WingConfigData*> GetHank_AccessoryDataConfig() const;
    std::vector<const WeaponConfigData*> GetActiveFenrir_WeaponDataConfig() const;
    std::vector<const WeaponConfigData*> GetFenrir_WeaponDataConfig() const;
    std::vector<const HelmetConfigData*> GetFenrir_HelmetDataConfig() const;
    std::vector<const ArmorConfigData*> GetFenrir_ArmorDataConfig() const;
    std::vector<const WingConfigData*> GetFenrir_AccessoryDataConfig() const;
    std::vector<const WeaponConfigData*> GetActiveAda_WeaponDataConfig() const;
    std::vector<const WeaponConfigData*> GetAda_WeaponDataConfig() const;
    std::vector<const HelmetConfigData*> GetAda_HelmetDataConfig() const;
    std::vector<const ArmorConfigData*> GetAda_ArmorDataConfig() const;
    std::vector<const WingConfigData*> GetAda_AccessoryDataConfig() const;

    // Upgrades, fusing, gears and crafting (GameDataUpgrades.cpp, GameDataCrafting.cpp).

    BigNumber GetEquipmentPrice(EquipmentType type, int id, int level, Rarity rarity) const;
    const FuseCost* GetFuseCostData(Rarity rarity, int rank) const;
    const FuseDataConfig* GetFuseDataConfig(Rarity rarity, int rank, int level) const;
    /// These two are 0 without a row.
    int GetFuseCost(Rarity rarity, int rank) const;
    int GetFuseValue(Rarity rarity, int rank, int level) const;
    const GearDataConfig* GetGearConfigData(int id) const;
    const KeyedTable<GearDataConfig>& Gears() const { return m_GearDataConfigs; }
    const GearCost* GetGearCost(int level) const;
    static Rarity GetGearRarityByLevel(int level);
    static BigNumber GetConvertGearGoldCost(Rarity rarity);
    static int GetConvertGearGadiumCost(Rarity rarity);
    /// In percent.
    RarityOdds GetRarityDropRate(const CraftingInputs& inputs) const;
    BigNumber GetCraftingFee(const CraftingInputs& inputs) const;

    // Random picks (GameDataPicks.cpp). An empty pool throws.

    /// These six draw only from what the player's progress and heroes allow.
    const WeaponConfigData& GetRandomWeaponConfigDataByRarity(Rarity rarity) const;
    const HelmetConfigData& GetRandomHelmetConfigDataByRarity(Rarity rarity) const;
    const ArmorConfigData& GetRandomArmorConfigDataByRarity(Rarity rarity) const;
    const WingConfigData& GetRandomWingConfigDataByRarity(Rarity rarity) const;
    const EquipmentConfigData& GetRandomEquipmentConfigByRarity(Rarity rarity) const;
    const EquipmentConfigData* GetRandomEquipmentConfigData(EquipmentType equipType, Rarity rarity) const;

    /// From all that one hero has of a kind. Null for a kind that is not equipment.
    const EquipmentConfigData* GetRandomHeroEquipment(CharacterType hero, EquipmentType equipType, Rarity rarity) const;
    const WeaponConfigData& GetRandomLazrWeaponConfigDataByRarity(Rarity rarity) const;
    const HelmetConfigData& GetRandomLazrHelmetConfigDataByRarity(Rarity rarity) const;
    const ArmorConfigData& GetRandomLazrArmorConfigDataByRarity(Rarity rarity) const;
    const WingConfigData& GetRandomLazrWingConfigDataByRarity(Rarity rarity) const;
    const WeaponConfigData& GetRandomHankWeaponConfigDataByRarity(Rarity rarity) const;
    const HelmetConfigData& GetRandomHankHelmetConfigDataByRarity(Rarity rarity) const;
    const ArmorConfigData& GetRandomHankArmorConfigDataByRarity(Rarity rarity) const;
    const WingConfigData& GetRandomHankWingConfigDataByRarity(Rarity rarity) const;
    const WeaponConfigData& GetRandomFenrirWeaponConfigDataByRarity(Rarity rarity) const;
    const HelmetConfigData& GetRandomFenrirHelmetConfigDataByRarity(Rarity rarity) const;
    const ArmorConfigData& GetRandomFenrirArmorConfigDataByRarity(Rarity rarity) const;
    const WingConfigData& GetRandomFenrirWingConfigDataByRarity(Rarity rarity) const;
    const WeaponConfigData& GetRandomAdaWeaponConfigDataByRarity(Rarity rarity) const;
    const HelmetConfigData& GetRandomAdaHelmetConfigDataByRarity(Rarity rarity) const;
    const ArmorConfigData& GetRandomAdaArmorConfigDataByRarity(Rarity rarity) const;
    const WingConfigData& GetRandomAdaWingConfigDataByRarity(Rarity rarity) const;

    RecipeType GetRandomRecipeType() const;
    /// Null when no gear qualifies.
    const GearDataConfig* GetRandomGear(EquipmentType equipmentType, const std::vector<int>& exceptList) const;
    static ChanceTable<Rarity> GetDropEquipmentItemChance(int level);
    static int GetMaxDroppingEquipment(int level);

    // Loot boxes (GameDataLootBoxes.cpp).

    /// Grants nothing, but uses up the first video box. When a table or pool is empty it throws and changes nothing, so
    /// ask for the contents before taking the price.
    ItemPackages GetRandomLootBoxReward(BoxType type) const;
    void FixedEpicBox(ItemPackages& rewards) const;
    void FixedLegendBox(ItemPackages& rewards) const;
    const std::vector<LootBoxData>& GetLootBoxData(BoxType type) const;
    static int GetFixedNormalBoxGold(int level);
    static int GetFixedEpicBoxGold(int level);
    static int GetFixedVideoBoxGold(int level);

    // Pets (GameDataPets.cpp).

    const DroneDataConfig* GetDroneConfigData(int id) const;
    const WeaponConfigData* GetDroneWeaponConfigData(int id) const;
    int GetUpgradePetPrice(int level) const;
    const KeyedTable<PriceData>& GetPetPriceBoard() const { return m_PetPrices; }
    /// Builds the couriers anew, at level 1 and not owned. Records from before the call are no longer the live ones.
    std::vector<std::shared_ptr<CourierDataConfig>> GetAllCourierConfigData();
    /// The first courier for an unknown id.
    std::shared_ptr<CourierDataConfig> GetCourierDataByID(int id) const;

    // Enemies (GameDataEnemies.cpp).

    const EnemyDataConfig* GetEnemyData(int id) const;
    const KeyedTable<EnemyDataConfig>& Enemies() const { return m_EnemyDataConfigs; }
    const EnemyAttackDataConfig* GetEnemyAttackData(int id) const;
    int GetGoldDropByEnemy(int size, int world) const;

    // Rewards (GameDataRewards.cpp).

    const ItemPackages& GetPassedLevelRewards(int level) const;
    /// Packs count from 1. Null for an unknown difficulty; a missing pack throws.
    const ItemPackages* GetEndlessItemPackage(EndlessDifficulty difficulty, int pack) const;
    /// The stage that each pack asks for, the first pack's first.
    const std::vector<int>& GetEndlessStages() const { return m_EndlessStages; }
    const std::vector<OnlineRewardPackage>& GetOnlineRewardPackages() const { return m_OnlineRewardPackages; }
    /// Odd and even months have a calendar each. Throws `ContentError` when it is missing.
    void LoadDailyGiftPack(int month);
    const std::vector<std::shared_ptr<DailyGiftPack>>& GetDailyGiftPack() const { return m_DailyGiftPacks; }
    const std::vector<DescriptionInfo>& GetAchievementInfos() const { return m_AchievementInfos; }
    /// `num` counts from 1.
    std::shared_ptr<ItemPackage> GetDailyQuestBonusStreak(int num) const;
    const ItemPackages& GetDailyQuestBonusStreaks() const { return m_DailyQuestStreakRewards; }
    const std::vector<TutorialType>& GetDefaultTutorialProcess() const { return m_TutorialProcess; }

    // The shop (GameDataShop.cpp).

    const Packs& GetIAPPackages() const { return m_IAPPackages; }
    const Packs& GetStarterPackages() const { return m_StarterPacks; }
    const Packs& GetRecipePackages() const { return m_RecipePackages; }
    const Packs& GetSuperSalePackages() const { return m_SuperSalePacks; }
    const Packs& GetFoodPackages() const { return m_FoodPackages; }
    Packs GetSalePackages() const { return m_SalePacks; }
    Packs GetEquipmentIAPPackages() const { return m_EquipmentPackages; }
    const IAPPackage* GetIAPPackByID(int packID) const;
    const IAPPackage* GetIAPPackageByProductID(std::string_view productID) const;
    const IAPPackage* GetSuperSalePackByProductID(std::string_view productID) const;
    const IAPPackage* GetSalePackByProductID(std::string_view productID) const;
    const IAPPackage* GetStarterPackByProductID(std::string_view productID) const;
    const IAPPackage* GetEquipmentIAPPackage(CharacterType characterType) const;
    /// These two are empty for an unknown pack.
    std::string GetPrimeIdBySuperSaleID(std::string_view productID) const;
    std::string GetPrimeIdByJudgeSaleID(std::string_view productID) const;
    /// The three offers of a daily ladder for so many passed levels; none beyond level 80.
    static std::vector<BigNumber> GetAdsGoldList(int level);
    static std::vector<BigNumber> GetFoodAdsList(int level);
    static std::vector<BigNumber> GetScrewAdsList();

    // VIP ranks and privilege cards (GameDataVip.cpp). Only `GetVipPoint` throws for an unknown rank.

    int GetVipRank(int vipPoint) const;
    int GetVipPoint(int vipRank) const;
    /// For the rank that is being approached.
    int GetVIPUpperBound(int rank) const;
    /// For the rank that has been reached.
    int GetVIPLowerBound(int rank) const;
    const VIPClass* GetVIPdata(int viprank) const;
    /// These three are percentages.
    static int GetBonusGoldByVip(int vip);
    static int GetBonusEXPByVip(int vip);
    static int GetBonusReduceCostByVip(int vip);
    /// How far the rank raises the energy limit.
    static int GetBonusEnergyByVip(int vip);
    std::shared_ptr<RewardPackage> GetPrivilegeInstantlyPack() const { return m_PrivilegeInstantlyPack; }
    std::shared_ptr<RewardPackage> GetPrivilegeDailyPack() const { return m_PrivilegePack; }
    std::shared_ptr<RewardPackage> GetSeniorPrivilegeInstantlyPack() const { return m_SPrivilegeInstantlyPack; }
    std::shared_ptr<RewardPackage> GetSeniorPrivilegeDailyPack(int VIP) const;

private:
    void WhenCreated() override;
    void LoadAll();

    void LoadLanguageInfo();
    void LoadGameTips();
    void LoadWorldName();
    void LoadWorldLevel();

    void LoadStatDescription();
    void LoadUnlockCharacterCondition();
    void LoadCharacter();
    void LoadCharacterBaseEquipment();
    void LoadTalentUpgradeCost();
    void LoadEXPRequirement();
    void LoadSkillTree();
    void LoadSkillTreeConfig();
    void LoadSkillTreeData(std::string_view sheet, std::vector<SkillOnBoard>& board) const;

    void LoadSpecialAbilityConfig();
    void LoadWeapon();
    void LoadWeapon(std::string_view fileName, bool isActive);
    void LoadDroneWeapon();
    void LoadHelmet();
    void LoadArmor();
    void LoadWing();
    void ReadSpecialAbility(const TableRow& row, EquipmentConfigData& item) const;
    template <class Outfit>
    Outfit ReadOutfit(const TableRow& row, EquipmentType type) const;

    static void LoadPriceTable(std::string_view sheet, KeyedTable<PriceData>& prices);
    void LoadPrice();
    void LoadGearConfig();
    void LoadGearCostConfig();
    void LoadFuseValue();
    void LoadFuseCost();
    void SetupCraftingData();
    void LoadRecipe();

    static void LoadLootBoxData(std::string_view sheet, std::vector<LootBoxData>& box);
    void AddFixedItem(ItemPackages& rewards, Rarity rarity) const;
    void RollLootBox(ItemPackages& rewards, BoxType type, int rolls) const;

    void LoadDrone();
    void LoadPetPrice();
    void LoadCourierConfig();
    void LoadGoldDropConfig();
    void LoadEnemy();
    void LoadEnemyAttackDataConfig();

    void LoadOnlinePackage();
    void LoadPassLevelRewards();
    void LoadAchievementData();
    void LoadDailyQuestStreakBonus();
    void LoadTutorialDefaultProcess();
    void LoadEndlessReward();

    void LoadIAPPack();
    void LoadRecipeIAPPackage();
    void LoadScrewPackage();
    void LoadSuperSalePack();
    void LoadSalePack();
    void LoadSubscriptions();
    void LoadStarterPack();
    void LoadFoodPackages();
    void LoadEquipmentPackage();
    const IAPPackage* AddIAPPackage(IAPPackage pack);
    const IAPPackage* AddNumberedPackage(int packID, IAPPackage pack);

    void LoadVipPointBoard();
    void LoadVIPRewardPacks();
    /// In the current language.
    void LoadVipBenefitLines();
    void LoadPrivilegePack();

    static inline Ref<GameData> m_Instance;
    std::string m_LoadFailure;

    std::vector<LanguageInfo> m_LanguageInfoList;
    std::unordered_map<int, std::string> m_GameTexts;
    std::vector<GameTip> m_GameTips;
    std::map<int, std::string> m_WorldName;
    std::map<int, int> m_WorldLevelDic;  ///< Levels per world.

    KeyedTable<StatDescription, StatType> m_StatDecriptionConfigs{"stat description"};
    KeyedTable<CharacterDataConfig> m_CharacterDataConfigs{"hero"};
    KeyedTable<UnlockCharacterCondition, CharacterType> m_UnlockCharacterConditions{"unlock rule for hero"};
    KeyedTable<CharacterBaseEquipment, CharacterType> m_CharacterBaseEquipmentConfig{"starting equipment for hero"};
    KeyedTable<LevelRequirement> m_LevelEXPRequirements{"experience for level"};
    KeyedTable<TalentUpgradePrice> m_TalentUpgradePrice{"talent price for level"};
    KeyedTable<SkillConfig> m_SkillTreeConfig{"talent"};
    std::vector<SkillOnBoard> m_TalenSkillBoard;

    KeyedTable<SpecialAbilityConfigs> m_SpecialAbilityConfigs{"special ability"};
    EquipmentTable<WeaponConfigData> m_Weapons{"weapon"};
    EquipmentTable<HelmetConfigData> m_Helmets{"helmet"};
    EquipmentTable<ArmorConfigData> m_Armors{"armour"};
    EquipmentTable<WingConfigData> m_Wings{"wing"};

    KeyedTable<PriceData> m_WeaponPrice{"weapon price for level"};
    KeyedTable<PriceData> m_HelmetPrice{"helmet price for level"};
    KeyedTable<PriceData> m_ArmorPrice{"armour price for level"};
    KeyedTable<PriceData> m_WingPrice{"wing price for level"};
    std::vector<FuseDataConfig> m_FuseDataConfigs;
    std::vector<FuseCost> m_FuseCosts;
    KeyedTable<GearDataConfig> m_GearDataConfigs{"gear"};
    std::vector<GearCost> m_GearCosts;
    KeyedTable<RarityOdds> m_CraftingWeights{"crafting row"};  ///< By position: five ranks of each rarity in turn.
    ChanceTable<RecipeType> m_RecipeChanceTable;

    std::vector<LootBoxData> m_LootBoxNormal;
    std::vector<LootBoxData> m_LootBoxVideo;
    std::vector<LootBoxData> m_LootBoxEpic;
    std::vector<LootBoxData> m_LootBoxLegend;

    KeyedTable<DroneDataConfig> m_DroneDataConfigs{"drone"};
    KeyedTable<WeaponConfigData> m_DroneWeaponDataConfigs{"drone weapon"};
    KeyedTable<PriceData> m_PetPrices{"pet price for level"};
    std::vector<std::shared_ptr<CourierDataConfig>> m_CourierDataConfig;

    KeyedTable<EnemyDataConfig> m_EnemyDataConfigs{"enemy"};
    KeyedTable<EnemyAttackDataConfig> m_EnemyAttackDataConfigs{"enemy attack"};
    KeyedTable<GoldDrop> m_GoldDropConfigs{"gold drop for world"};

    KeyedTable<PassLevelReward> m_PassedLevelRewards{"reward for level"};
    std::vector<int> m_EndlessStages{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    KeyedTable<ItemPackages> m_EndlessNormalReward{"normal endless reward"};
    KeyedTable<ItemPackages> m_EndlessHeroicReward{"heroic endless reward"};
    std::vector<OnlineRewardPackage> m_OnlineRewardPackages;
    std::vector<std::shared_ptr<DailyGiftPack>> m_DailyGiftPacks;
    std::vector<DescriptionInfo> m_AchievementInfos;
    ItemPackages m_DailyQuestStreakRewards;
    std::vector<TutorialType> m_TutorialProcess;

    std::deque<IAPPackage> m_Catalogue;  ///< Owns the packs of the lists below.
    Packs m_IAPPackages;
    Packs m_RecipePackages;
    Packs m_SuperSalePacks;
    Packs m_SalePacks;
    Packs m_StarterPacks;
    Packs m_FoodPackages;
    Packs m_EquipmentPackages;

    KeyedTable<int> m_VipPointBoard{"VIP rank"};  ///< The points at which each rank begins.
    KeyedTable<VIPClass> m_VIPData{"VIP rank"};
    KeyedTable<PrivilegeData> m_SeniorPrivilegeData{"VIP rank"};
    std::shared_ptr<RewardPackage> m_PrivilegePack = std::make_shared<RewardPackage>();
    std::shared_ptr<RewardPackage> m_PrivilegeInstantlyPack = std::make_shared<RewardPackage>();
    std::shared_ptr<RewardPackage> m_SPrivilegeInstantlyPack = std::make_shared<RewardPackage>();
};

}  // namespace game
