/*
 * Looks up values in a loaded GameData, often at the edges of a range: the last key of a band, the
 * first one past it, and keys that do not exist. The numbers follow the shipped tables, except
 * where a test replaces a price sheet before the load. The last two tests need no tables and check
 * how an ItemPackage keeps and reports its amount.
 */
#include <set>

#include "config/ConfigTest.h"
#include "core/GameModes.h"
#include "core/GameTypes.h"
#include "core/SavedFields.h"
#include "core/StatType.h"

namespace game {
namespace {

using testing::ElementsAre;
using LookupTest = ConfigTest;

TEST_F(LookupTest, LevelsConvertBetweenOverallAndInWorld) {
    const GameData& data = Load();
    // Five worlds hold 20 levels each, counted from 0 here: 19 / 20 + 1 = 1 and 20 / 20 + 1 = 2,
    // while 100 lies past the last world and gives 0.
    for (const auto& [level, world] : {std::pair{-1, 1}, {0, 1}, {19, 1}, {20, 2}, {99, 5}, {100, 0}}) {
        EXPECT_EQ(data.GetWorldByLevel(level), world) << level;
    }
    // The levels of the earlier worlds are taken off, and the result is capped at 20 but not at 0:
    // in world 2, 5 - 20 = -15, and 45 - 20 = 25 is cut to 20.
    for (const auto& [world, level, inWorld] :
         {std::tuple{1, 19, 19}, {1, 20, 20}, {2, 5, -15}, {2, 45, 20}, {6, 5, 0}}) {
        EXPECT_EQ(data.GetCurrentLevelInWorld(world, level), inWorld) << world << " " << level;
    }
    EXPECT_EQ(data.GetConvertedLevel(3, 5), 45);
    EXPECT_EQ(data.GetConvertedLevel(6, 7), 1);
    EXPECT_EQ(data.GetWorldMaxLevel(6), 10);
    EXPECT_EQ(data.GetWorldLevelMaxByID(3), 60);
    EXPECT_EQ(data.GetWorldLevelMaxByID(0), 10);
    EXPECT_EQ(data.GetWorldNameByID(9), "Coming Soon...");
}

TEST_F(LookupTest, AMissingKeyIsNullAnErrorOrAFallback) {
    const GameData& data = Load();
    EXPECT_EQ(data.GetEquipmentConfigData(999, EquipmentType::WEAPON), nullptr);
    EXPECT_EQ(data.GetEquipmentConfigData(1, ItemType::GOLD), nullptr);
    // With an ItemType, a kind that is no equipment gives null, but a wing that is not in the
    // tables throws.
    EXPECT_THROW(data.GetEquipmentConfigData(999, ItemType::WING), std::out_of_range);
    EXPECT_THROW(data.GetUnlockCharacterCondition(CharacterType::ALL), std::out_of_range);
    EXPECT_THROW(data.GetEndlessItemPackage(EndlessDifficulty::HEROIC, 11), std::out_of_range);
    EXPECT_EQ(data.GetEndlessItemPackage(EndlessDifficulty{2}, 11), nullptr);
    EXPECT_EQ(data.GetCourierDataByID(9)->id, 1);
    EXPECT_EQ(data.GetFuseValue(Rarity::RARE, 9, 1), 0);
    EXPECT_EQ(data.GetStatDescriptionFormat(StatType::DOUBLE_SHOT), "");
}

TEST_F(LookupTest, PricesAndLimits) {
    PutTable("HelmetPrice", R"([{"ID": 3, "Price": 400}])");
    const GameData& data = Load();
    EXPECT_EQ(data.GetEquipmentPrice(EquipmentType::HELMET, 0, 3, Rarity::COMMON), BigNumber(400));
    // A legend costs one and a half times the listed price: 400 × 1.5 = 600.
    EXPECT_EQ(data.GetEquipmentPrice(EquipmentType::HELMET, 0, 3, Rarity::LEGEND), BigNumber(600));
    EXPECT_EQ(data.GetEquipmentPrice(EquipmentType::DRONE, 0, 3, Rarity::LEGEND), BigNumber(0));
    EXPECT_EQ(data.GetTalentUpgradePrice(20), BigNumber(-1));
    // From rank 1 to rank 5 the cases fit 40 + 20 × (rank - 1), so rank 5 gives 120. Ranks 0 and 6
    // fall back to 40.
    for (const auto& [rank, level] : {std::pair{0, 40}, {1, 40}, {2, 60}, {5, 120}, {6, 40}}) {
        EXPECT_EQ(data.GetEquipItemMaxLevel(rank), level) << rank;
    }
    // A rarity spans five levels: (level - 1) / 5 + 1 turns 10 into 2 and 11 into 3.
    for (const auto& [level, rarity] : {std::pair{5, 1}, {6, 2}, {10, 2}, {11, 3}, {15, 3}, {16, 4}}) {
        EXPECT_EQ(data.GetGearRarityByLevel(level), Rarity{rarity}) << level;
    }
    EXPECT_EQ(data.GetGearConfigData(7)->GetGearValue(25), data.GetGearConfigData(7)->values.back());
    EXPECT_EQ(data.GetWeaponDataConfig(3).GetSpriteName(), "ico-weapon-03");
}

TEST_F(LookupTest, CouriersAreBuiltAnewOnEachRequest) {
    PutTable("PetPrice", R"([{"ID": 1, "Price": 0}, {"ID": 2, "Price": 100}])");
    GameData& data = Load();
    const auto eagle = data.GetAllCourierConfigData().front();
    EXPECT_EQ(eagle->GetCost(), 100);
    eagle->Update(3);
    EXPECT_EQ(data.GetCourierDataByID(1)->m_Speed, 36);
    eagle->Update(10);
    eagle->LevelUp();
    EXPECT_EQ(eagle->GetCost(), 0);
    EXPECT_EQ(eagle->GetCourierForm(), CourierForm::Fly);

    // A new request starts from a locked courier, so the progress made above lives only in the
    // copy held here.
    EXPECT_FALSE(data.GetAllCourierConfigData().front()->isUnlocked());
    EXPECT_TRUE(eagle->isUnlocked());
}

TEST_F(LookupTest, TheCatalogueNumbersItsPacks) {
    const GameData& data = Load();
    std::set<std::string> products;
    for (const IAPPackage* pack : data.GetIAPPackages()) products.insert(pack->GetID());
    EXPECT_EQ(products.size(), 39u);
    for (const auto& [product, number] :
         {std::pair{"gadiumpack3", 18}, {"double_gold_quarter", 28}, {"foodpack2", 2}}) {
        EXPECT_EQ(data.GetIAPPackageByProductID(product)->packID, number) << product;
    }
    EXPECT_EQ(data.GetIAPPackByID(1)->GetID(), "gempack1");
    EXPECT_EQ(data.GetPrimeIdByJudgeSaleID("gempack5_sale"), "gempack5");
    EXPECT_EQ(data.GetPrimeIdByJudgeSaleID("gempack5"), "");
    EXPECT_EQ(Spell(data.GetRecipePackages().at(1)->GetRewards()), "HELMET_RECIPE 15");
    EXPECT_EQ(data.GetEquipmentIAPPackage(CharacterType::HANK)->GetRewards().at(2)->i2, 3);
    EXPECT_EQ(data.GetEquipmentIAPPackage(CharacterType::NONE), nullptr);
    EXPECT_EQ(data.GetIAPPackageByProductID("double_gold_week")->GetGemEarn(), 0);

    // Key 0 is served by the same list as 10, while 81 lies past the last list and gets an empty
    // one.
    EXPECT_EQ(data.GetAdsGoldList(0), data.GetAdsGoldList(10));
    EXPECT_THAT(data.GetFoodAdsList(11), ElementsAre(300, 350, 400));
    EXPECT_EQ(data.GetAdsGoldList(80).at(2), BigNumber(500000));
    EXPECT_TRUE(data.GetAdsGoldList(81).empty());
}

TEST_F(LookupTest, VipRanksFollowThePointBoard) {
    const GameData& data = Load();
    // The rank is the highest one whose bound has been reached, so 99 is still rank 0 and 100 is
    // rank 1. Points below 0 also give rank 0.
    for (const auto& [points, rank] : {std::pair{-5, 0}, {99, 0}, {100, 1}, {1999, 2}, {2000000, 10}}) {
        EXPECT_EQ(data.GetVipRank(points), rank) << points;
    }
    EXPECT_EQ(data.GetVIPLowerBound(0), 0);
    EXPECT_EQ(data.GetVIPUpperBound(0), 100);
    EXPECT_EQ(data.GetVIPUpperBound(11), 0);
    EXPECT_EQ(data.GetBonusGoldByVip(11), 0);

    std::vector<size_t> lineCounts;
    for (int rank = 1; rank <= 10; ++rank) lineCounts.push_back(data.GetVIPdata(rank)->m_listInfors.size());
    EXPECT_THAT(lineCounts, ElementsAre(2, 3, 4, 4, 4, 6, 6, 6, 6, 6));
    EXPECT_EQ(Spell(data.GetVIPdata(6)->m_listPacks), "GEM 300, WEAPON_RECIPE 2, ARMOR_RECIPE 2, HELMET_RECIPE 1");
    // Two entries of the same kind stay apart and are not summed.
    EXPECT_EQ(Spell(data.GetSeniorPrivilegeDailyPack(3)->m_ItemPackages), "GEM 150, GEM 1000");
    EXPECT_EQ(data.GetSeniorPrivilegeDailyPack(4)->m_ItemPackages.back()->i2, -1);
    EXPECT_EQ(data.GetSeniorPrivilegeDailyPack(0), nullptr);
}

TEST(ItemPackageTest, TheMultiplierSurvivesASaveAndNeverChangesTheBase) {
    ItemPackage recipes;
    recipes.initRecipe(RecipeType::Helmet, CharacterType::LARZ, 5);
    recipes.k = 2;
    const std::string text = ToSavedText(recipes);
    // The base 5 and the multiplier 2 are saved apart. Had 10 been saved as the base, loading
    // would double it again to 20. The exact text also pins the names and the order of the fields.
    EXPECT_EQ(text, R"({"itc":null,"it":8,"am":5,"rc":{"tp":2,"ct":1,"am":5},"k":2,"i2":1,"i3":0,"i4":0,"i5":0,)"
                    R"("sp":null,"iD":0,"iR":0,"iK":0})");
    ItemPackage loaded;
    ReadSavedText(text, loaded);
    EXPECT_EQ(loaded.GetAmount(), 10);

    // For a drone this call leaves the kind as it was, so the package remains a helmet recipe.
    loaded.initEquipItem(EquipmentType::DRONE, 40, 2, 7);
    EXPECT_EQ(loaded.it, ItemType::HELMET_RECIPE);
}

TEST(ItemPackageTest, ARandomAmountIsDrawnOnce) {
    const engine::ScriptedRandom draws{13, 17};
    ItemPackage gold;
    gold.initRandomAmount(10, 20);
    EXPECT_EQ(gold.GetAmount(), 13);
    // If the amount were drawn again, the second scripted number, 17, would show here.
    EXPECT_EQ(gold.GetAmount(), 13);
}

}  // namespace
}  // namespace game
