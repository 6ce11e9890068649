/*
 * Draws from the loaded tables thousands of times and compares how often the outcomes come up with
 * their weights. Start seeds the generator, loads the tables and creates the profile manager, so a
 * test that swaps a table with PutTable does so before calling it. ExpectShares makes the draws
 * and does the comparing. The player's level and unlocked heroes, which steer some draws, are set
 * through Profile() and last until the test changes them. The later tests expect exact amounts,
 * and errors from pools that hold nothing to draw.
 */
#include <set>

#include "config/ConfigTest.h"
#include "core/GameTypes.h"
#include "profile/EquipmentItemData.h"
#include "profile/ProfileManager.h"

namespace game {
namespace {

using enum CharacterType;
using testing::ElementsAre;
using testing::FloatEq;

constexpr int kDraws = 10'000;
// The standard deviation of a share over 10,000 draws is at most 0.005, reached at a share of one
// half, so this allows three deviations or more.
constexpr double kTolerance = 0.015;

class PicksTest : public ConfigTest {
protected:
    GameData& Start() {
        engine::Random::Seed(1);
        GameData& data = Load();
        Object::Create("ProfileManager")->AddComponent<ProfileManager>();
        return data;
    }

    static PlayerProfile& Profile() { return ProfileManager::MyProfile(); }

    template <class Key, class Draw>
    static void ExpectShares(const std::map<Key, double>& weights, Draw draw) {
        std::map<Key, double> counts;
        for (int i = 0; i < kDraws; ++i) ++counts[draw()];
        double total = 0;
        for (const auto& [key, weight] : weights) total += weight;
        // Compared before the loop below, where counts[key] would add an outcome that was not
        // drawn. It also catches an unlisted outcome too rare to push the others out of tolerance.
        EXPECT_EQ(counts.size(), weights.size());
        for (const auto& [key, weight] : weights) EXPECT_NEAR(counts[key] / kDraws, weight / total, kTolerance);
    }
};

TEST_F(PicksTest, TheGateFollowsProgressAndHeroes) {
    const GameData& data = Start();
    // The set sorts heroes by enum value, which gives the order in the expectations below.
    const auto heroesFound = [&](int level) {
        Profile().lv = level;
        std::set<CharacterType> heroes;
        for (const Rarity rarity : {Rarity::COMMON, Rarity::RARE, Rarity::EPIC, Rarity::LEGEND}) {
            using enum EquipmentType;
            ExpectShares<EquipmentType>({{WEAPON, 25}, {HELMET, 35}, {ARMOR, 35}, {WING, 5}}, [&] {
                const EquipmentConfigData& item = data.GetRandomEquipmentConfigByRarity(rarity);
                EXPECT_EQ(item.rarity, rarity);
                if (item.equipmentType != WING) heroes.insert(item.characterType);
                return item.equipmentType;
            });
        }
        return heroes;
    };
    EXPECT_THAT(heroesFound(9), ElementsAre(LARZ));
    EXPECT_THAT(heroesFound(10), ElementsAre(LARZ, HANK));
    EXPECT_THAT(heroesFound(20), ElementsAre(LARZ, HANK, FENRIR));
    // Level 9 alone gave only Larz above, so Hank can come from nothing but this unlock.
    Profile().UnlockCharacter(HANK, false);
    EXPECT_THAT(heroesFound(9), ElementsAre(LARZ, HANK));
    Profile().UnlockCharacter(FENRIR, false);
    EXPECT_THAT(heroesFound(9), ElementsAre(LARZ, HANK, FENRIR));
    EXPECT_EQ(data.GetRandomAdaWeaponConfigDataByRarity(Rarity::EPIC).id, 153);
}

TEST_F(PicksTest, SmallerDrawsKeepTheirOdds) {
    const GameData& data = Start();
    using enum RecipeType;
    ExpectShares<RecipeType>({{Weapon, 20}, {Helmet, 40}, {Armor, 35}, {Wing, 5}},
                             [&] { return data.GetRandomRecipeType(); });
    ExpectShares<Rarity>({{Rarity::COMMON, 1}}, [&] { return data.GetDropEquipmentItemChance(9).GetRandomItem(); });
    ExpectShares<Rarity>({{Rarity::COMMON, 95}, {Rarity::RARE, 5}},
                         [&] { return data.GetDropEquipmentItemChance(10).GetRandomItem(); });

    std::vector<int> socketed;
    while (const GearDataConfig* gear = data.GetRandomGear(EquipmentType::WING, socketed)) {
        // An ASSERT, because a gear handed out twice could keep this loop from ending.
        ASSERT_THAT(socketed, testing::Not(testing::Contains(gear->id)));
        EXPECT_TRUE(gear->IsGoodForEquipmentType(EquipmentType::WING));
        socketed.push_back(gear->id);
    }
    EXPECT_GE(socketed.size(), 5u);
}

TEST_F(PicksTest, BoxesRollTheirTablesInProportion) {
    const GameData& data = Start();
    // The first video box has a set content, so it is opened before the shares are counted.
    const ItemPackages first = data.GetRandomLootBoxReward(BoxType::VIDEO);
    EXPECT_EQ(Spell(first), "GOLD 5000, WEAPON 1");
    EXPECT_EQ(first.at(1)->i2, 52);

    using enum BoxType;
    for (const auto& [box, meanSize] : {std::pair{NORMAL, 1.5}, {EPIC, 3.0}, {LEGEND, 5.0}, {VIDEO, 2.0}}) {
        using Outcome = std::pair<ItemType, Rarity>;
        std::map<Outcome, double> weights;
        // Rows of one type and rarity are added up, since the draws below cannot tell them apart.
        for (const LootBoxData& row : data.GetLootBoxData(box)) weights[{row.type, row.rarity}] += row.chance;
        double bundles = 0;
        ExpectShares(weights, [&, box = box] {
            const ItemPackages rewards = data.GetRandomLootBoxReward(box);
            bundles += rewards.size();
            // The roll from the table comes last in the bundle, after the fixed rewards.
            const ItemPackage& rolled = *rewards.back();
            EXPECT_EQ(rolled.rc != nullptr, RecipeTypeOf(rolled.it).has_value());
            const EquipmentConfigData* item = data.GetEquipmentConfigData(rolled.i2, rolled.it);
            // What is no equipment, such as gold, counts as common, so its rows must be common
            // too.
            return Outcome{rolled.it, item ? item->rarity : Rarity::COMMON};
        });
        // For the epic box, 10,000 draws must give between 29,850 and 30,150 packages.
        EXPECT_NEAR(bundles / kDraws, meanSize, kTolerance);
    }
    using enum ItemType;
    ExpectShares<ItemType>({{HELMET, 35}, {ARMOR, 35}, {WEAPON, 20}, {WING, 10}}, [&] {
        const auto fixed = data.GetRandomLootBoxReward(LEGEND).front();
        EXPECT_EQ(data.GetEquipmentConfigData(fixed->i2, fixed->it)->rarity, Rarity::LEGEND);
        return fixed->it;
    });
}

TEST_F(PicksTest, BonusGoldIsComputedInSinglePrecision) {
    const GameData& data = Start();
    const engine::ScriptedRandom draws{13, 0, 2};
    EXPECT_EQ(data.GetFixedVideoBoxGold(14), 13 + 7799 + 1000);
    EXPECT_EQ(data.GetFixedNormalBoxGold(0), 501);
    EXPECT_EQ(data.GetRandomLootBoxReward(BoxType::EPIC).front()->GetAmount(), 4002) << "no level passed counts as one";
}

TEST_F(PicksTest, AnEmptyPoolIsAnErrorThatUsesNothingUp) {
    PutTable("NormalBox", R"([{"ID": 1, "ItemID": 0, "Amount": 5}])");
    // Weapon 52, which the first video box gives, is absent from this table.
    PutTable("LarzWeapon", R"([{"ID": 51, "Character": 1, "SubWeapons": 0,
        "Rank_1": "ATK:1", "Rank_2": "ATK:1", "Rank_3": "ATK:1", "Rank_4": "ATK:1", "Rank_5": "ATK:1"}])");
    const GameData& data = Start();
    EXPECT_THROW(data.GetRandomLootBoxReward(BoxType::NORMAL), std::out_of_range);
    EXPECT_THROW(data.GetRandomLootBoxReward(BoxType::VIDEO), std::out_of_range);
    // The flag may be cleared only once the reward has been put together.
    EXPECT_TRUE(Profile().IsFirstWatchVideo());
}

TEST_F(PicksTest, CraftingSumsTheOddsAndFeesOfItsInputs) {
    std::string rows = R"([{"Rank": 9, "Common": 3, "Rare": 1})";
    for (int row = 1; row <= 20; ++row) rows += fmt::format(R"(, {{"Rank": 1, "Epic": {}}})", row);
    PutTable("Crafting", rows + "]");
    const GameData& data = Start();
    EXPECT_EQ(m_Log.Count("Erro  "), 1) << "the 21st row";

    const auto helmet = [](int id, int rank) {
        auto item = std::make_shared<HelmetData>();
        item->init(id, 1, rank);
        return item;
    };
    const GameData::CraftingInputs inputs{helmet(51, 1), helmet(52, 2)};
    // Rows are found by position, not by "Rank": item 51 at rank 1 takes the first row (3, 1, 0,
    // 0), item 52 at rank 2 the seventh (0, 0, 6, 0). Their sum of 10 becomes 100 percent: 30, 10,
    // 60, 0.
    EXPECT_THAT(data.GetRarityDropRate(inputs), ElementsAre(FloatEq(30), FloatEq(10), FloatEq(60), 0));
    EXPECT_EQ(data.GetCraftingFee(inputs), BigNumber(8.5, 1));
    EXPECT_THROW(data.GetCraftingFee({helmet(51, 6)}), std::out_of_range);
}

}  // namespace
}  // namespace game
