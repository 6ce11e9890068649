/*
 * Scripts the random draws of an enemy's drop and counts what then lies in the room or reaches the
 * profile and the match record. The plan of rare drops is drawn when the room starts, so its
 * script must be alive around StartInRoom. Each Drop brings a script of its own, whose numbers are
 * used in the order of the rolls.
 */
#include "config/ItemPackage.h"
#include "core/GameTypes.h"
#include "core/IngameEntityManager.h"
#include "match/items/GearItem.h"
#include "profile/GearData.h"
#include "support/MatchTest.h"

namespace game {
namespace {

using engine::ScriptedRandom;
using enum IngameItemType;

class LootTest : public MatchTest {
protected:
    LootTest() {
        // The plan: one recipe, and no equipment.
        const ScriptedRandom plan{1, 0};
        StartInRoom();
    }

    static int Lying(IngameItemType type) { return IngameEntityManager::Instance()->GetTotalIngameItemByType(type); }

    static void Drop(std::string_view name, std::initializer_list<double> draws) {
        // Spawned before the script begins, so that its own draws use up none of the numbers.
        const auto enemy = Spawn(name, {0, 0, 6});
        const ScriptedRandom script(draws);
        Match().ExecuteEnemyDeadDrop(*enemy);
        enemy->SetActive(false);
    }

    /// The draws after the one for food are the gold's worth and its throw.
    static void DropCreep(double firstRoll) { Drop("Enemy0", {99, 1, 0, 0, 10, firstRoll}); }
};

// The numbers are the food roll, the count of gold and the recipe roll. Food falls at 24 and not
// at 25, and gold adds up to 3 + 2 + 14 = 19. The second 2.9 yields nothing, as the planned recipe
// has fallen.
TEST_F(LootTest, AMediumEnemysRecipeKeepsToThePlanButABosssDoesNot) {
    Drop("Enemy14", {24, 3, 2.9});
    EXPECT_EQ(Lying(GOLD), 3);
    EXPECT_EQ(Lying(FOOD), 3);
    EXPECT_EQ(Lying(RECIPE), 1);
    Drop("Enemy14", {25, 2, 2.9});
    EXPECT_EQ(Lying(FOOD), 3);
    EXPECT_EQ(Lying(RECIPE), 1);
    Drop("MiniBoss1", {99, 14});
    EXPECT_EQ(Lying(GOLD), 19);
    EXPECT_EQ(Lying(RECIPE), 2);
    EXPECT_EQ(Lying(EQUIPMENT), 0);
}

// The fifth number is the gear's roll: 55 misses once and hits the next time, since the miss has
// raised the chance.
TEST_F(LootTest, AGearWaitsForItsCooldownAndGrowsLikelierWithEachMiss) {
    Drop("Enemy14", {99, 2, 50, 50});
    EXPECT_EQ(Lying(GEAR), 0);
    Record().ConsumeDropGearCooldown();
    Drop("Enemy14", {99, 2, 50, 50, 55});
    EXPECT_EQ(Lying(GEAR), 0);
    Drop("Enemy14", {99, 2, 50, 50, 55});
    ASSERT_EQ(Lying(GEAR), 1);
    EXPECT_EQ(Object::FindComponent<GearItem>()->GetGearData()->i, 3);
    EXPECT_EQ(Record().dg, 2);
}

// A health booster falls at 9.9 and not at 10. The roll of 0 then adds none, because one still
// lies there.
TEST_F(LootTest, BoostersComeOneAtATimeAndPowerOnlyAfterItsCountdown) {
    DropCreep(15);
    DropCreep(10);
    EXPECT_EQ(Lying(HEALTH), 0);
    DropCreep(9.9);
    DropCreep(0);
    EXPECT_EQ(Lying(HEALTH), 1);
    EXPECT_EQ(Lying(POWER), 0);
    RunFor(10.1f);
    DropCreep(44);
    EXPECT_EQ(Lying(POWER), 1);
}

TEST_F(LootTest, PiecesShareTheirWorthAndPayWhenTheHeroComesNear) {
    const BigNumber gold = Profile().GetGold();
    Match().DropGold(3, 12, {0, 0, 3}, "");
    Match().DropFood(2, 7, {0, 0, 3}, "");
    RunFor(3);
    for (const auto& item : IngameEntityManager::Instance()->GetIngameItems()) {
        Hero().SetPosition(engine::WithY(item->Position(), 0) + Vec3(1, 0, 0));
        RunFor(0.5f);
    }
    EXPECT_EQ((Profile().GetGold() - gold).ToInt(), 12);
    // The 7 food are split into two whole shares of 3, so one is lost; the 12 gold split evenly
    // into 4 each.
    EXPECT_EQ(Record().GetItemPackage(ItemType::FOOD)->GetAmount(), 6);
}

using RareLootTest = MatchTest;

TEST_F(RareLootTest, WhatTheHeroWalksOverIsPaidAndListedAmongTheEarnings) {
    {
        // The plan: one recipe, and one piece of equipment.
        const ScriptedRandom plan{1, 1};
        StartInRoom();
    }
    const size_t owned = Profile().eqi.size();
    // Two pieces of equipment are dropped, but the plan holds one, so the hero gains one.
    for (const IngameItemType type : {RECIPE, EQUIPMENT, EQUIPMENT, GEAR})
        Match().DropIngameItem(type, Hero().Position(), "");
    Match().DropGadium(1, 2, Hero().Position(), "");
    RunFor(3);
    EXPECT_TRUE(IngameEntityManager::Instance()->GetIngameItems().empty());
    EXPECT_EQ(Profile().eqi.size(), owned + 1);
    EXPECT_EQ(Profile().rcp.size(), 1u);
    EXPECT_EQ(Profile().GetTotalGadium(), 2);
    EXPECT_THAT(Record().gs, testing::ElementsAre(3));
    EXPECT_EQ(Match().GetInstageRewards().size(), 3u);
}

using StrandedLootTest = MatchTest;

TEST_F(StrandedLootTest, APieceOutOfReachLeavesTheRoom) {
    StartInRoom(
        R"({ "base": "Rooms/Base/Room", "room": { "rows": [".....", ".....", ".....", "~~~~~", ".....", ".....", "..S.."] } })");
    // The row of ~ cuts the gold off from the side of S, so it cannot be fetched.
    Match().DropGold(1, 5, {0, 0, 3}, "");
    RunFor(5);
    EXPECT_TRUE(IngameEntityManager::Instance()->GetIngameItems().empty());
}

}  // namespace
}  // namespace game
