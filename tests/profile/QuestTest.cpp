/*
 * Drives daily and endless quests through the fixture's profile and reads the outcome back from
 * it. Progress enters as a mission and a text amount; new lists come from a new-day event, a
 * direct load or the clock moving on. The daily tests look both at the saved list, `dlq`, and at
 * the list the profile hands out, which must hold the same quests. Restarts in between show what
 * survives saving and loading.
 */
#include "core/MissionTargets.h"
#include "profile/DailyQuest.h"

#include <set>

#include "core/EventManager.h"
#include "core/GameTypes.h"
#include "profile/DailyQuestManager.h"
#include "profile/EndlessQuest.h"
#include "support/ProfileTest.h"

namespace game {
namespace {

using enum DailyQuestKind;
using enum MissionTargetID;

class QuestTest : public ProfileTest {
protected:
    // Looks the quest up afresh on each call, so it follows a list that has been replaced; an
    // index past the end throws.
    static DailyQuest& Daily(int index) { return *Profile().GetDailyQuests().at(index); }
    static EndlessQuest& Endless(int index) { return *Profile().GetEndlessQuests().at(index); }

    // Puts copies of `saved` in place of the stored list, then loads. The load must come last,
    // since it works on what `dlq` holds by then.
    static void LoadDaily(std::initializer_list<DailyQuest> saved) {
        Profile().dlq.clear();
        for (const DailyQuest& quest : saved) Profile().dlq.push_back(std::make_shared<DailyQuest>(quest));
        Profile().GetDailyQuestManager().Load();
    }
};

TEST_F(QuestTest, EveryDaysListHasTheSameShape) {
    // The day doubles as the player's level, so the shape is checked for levels 0 to 99 too.
    for (int day = 0; day < 100; ++day) {
        Profile().lv = day;
        EventManager::TriggerEvent(Keys::NewDay);
        ASSERT_EQ(Profile().dlq, Profile().GetDailyQuests());

        std::vector<int> ranks;
        for (const auto& quest : Profile().dlq) ranks.push_back(quest->r);
        ASSERT_THAT(ranks, testing::ElementsAre(3, 1, 1, 2, 2, 4, 4, 3));
        // A set drops duplicates, so a size of four means that the two quests of rank 1 and the
        // two of rank 2 all differ.
        EXPECT_EQ((std::set{Daily(1).id, Daily(2).id, Daily(3).id, Daily(4).id}.size()), 4u);
        // Compares addresses, not ids: the two slots must not share one object.
        EXPECT_NE(&Daily(5), &Daily(6));
        EXPECT_EQ(Daily(0).GetKind(), Quest_WatchVideo);
        EXPECT_EQ(Daily(0).GetRewardAmount(), 50);
        EXPECT_EQ(Daily(6).rw->it, ItemType::GADIUM);
        EXPECT_EQ(Daily(6).GetRewardAmount(), 500);
        EXPECT_EQ(Daily(7).GetKind(), Quest_EndLess);
        EXPECT_EQ(Daily(7).sid, 7);
    }
}

TEST_F(QuestTest, PoolsAndGoldGrowWithProgress) {
    // The gold expected is 5000 plus 500 for each full five levels: 25 gives 5000 + 5 * 500 =
    // 7500, 11 still gives 6000, and -3 stays at 5000.
    for (const auto [level, normal, crazy, gold] :
         {std::array{10, 7, 8, 6000}, {11, 10, 14, 6000}, {20, 10, 14, 7000}, {25, 13, 14, 7500}, {-3, 7, 8, 5000}}) {
        Profile().lv = level;
        EXPECT_EQ(DailyQuestManager::GetNormalQuests().Count(), normal);
        EXPECT_EQ(DailyQuestManager::GetCrazyQuests().Count(), crazy);
        Profile().GetDailyQuestManager().CreateRewards();
        const engine::ScriptedRandom firstRow{0};
        EXPECT_EQ(Profile().GetDailyQuestManager().GetRewardsByDifficulty(1)->GetAmount(), gold);
    }
}

TEST_F(QuestTest, EachKindCountsItsOwnWayAndStopsAtTheTarget) {
    LoadDaily({{Quest_OpenNormalBox, 3, 1}, {Quest_PassLevel, 3, 1}, {Quest_DestroyEnemy, 100, 1}});
    // The same "10" counts differently: opened boxes add the amount, cut from 10 to the target of
    // 3, while a passed level adds one.
    Profile().NotifyMission(OPEN_NORMAL_BOX, "10");
    Profile().NotifyMission(PASSED_LEVEL, "10");
    EXPECT_EQ(Daily(0).GetProgressString(), "3/3");
    EXPECT_EQ(Daily(1).GetProgressString(), "1/3");
    EXPECT_EQ(Daily(2).GetProgressString(), "0/100");
    EXPECT_THAT(Daily(2).GetDescription(), testing::HasSubstr("100"));
    EXPECT_THROW(Profile().NotifyMission(KILLED_ENEMY, "many"), std::invalid_argument);
}

TEST_F(QuestTest, AShortSavedListIsFilledUpAndALongOneCut) {
    const DailyQuest boss(Quest_DestroyBoss, 1, 1);
    // Five quests are kept in slots 0 to 4, and slots 5 to 7 are filled up.
    LoadDaily({boss, boss, boss, boss, boss});
    ASSERT_EQ(Profile().dlq.size(), 8u);
    EXPECT_GT(Daily(0).GetRewardAmount(), 0);
    EXPECT_EQ(Daily(5).GetKind(), Quest_WatchVideo);
    EXPECT_EQ(Daily(5).GetRewardAmount(), 100);
    EXPECT_EQ(Daily(7).r, DailyQuest::kHard);

    LoadDaily({boss, boss, boss, boss, boss, boss, boss, boss, boss, boss});
    EXPECT_EQ(Profile().dlq.size(), 8u);
}

TEST_F(QuestTest, ProgressLastsThroughARestartUntilTheNextDay) {
    Tick();
    Profile().NotifyMission(WATCH_VIDEO, "1");
    Restart();
    ASSERT_TRUE(Profile().IsDailyQuestReadyToClaim());

    const int gems = Profile().cc;
    Profile().ClaimDailyQuest(0);
    EXPECT_EQ(Profile().cc, gems + 50);
    EXPECT_EQ(Profile().GetDailyQuestManager().GetTotalCompletedQuest(), 1);
    EXPECT_FALSE(Profile().IsDailyQuestReadyToClaim());

    engine::Clock::Advance(engine::TimeSpan::FromDays(1));
    Tick();
    EXPECT_EQ(Daily(0).GetStatus(), 0);
}

TEST_F(QuestTest, AHighVipRankDoublesTheRewardsFromTheNextLoad) {
    Tick();
    Profile().vp = 100'000'000;
    Restart();
    EXPECT_EQ(Daily(0).GetRewardAmount(), 100);
    // The stored amount stays at 50, so saving and loading again cannot double it twice.
    EXPECT_EQ(Daily(0).rw->am, 50);
}

TEST_F(QuestTest, OnlyTheLiveProfilesManagerAnswersANewDay) {
    const auto other = PlayerProfile::FromJsonString(Profile().ToJsonString());
    // Counted once `other` exists, so that only lists made by the event add to it.
    const int lists = m_Log.Count("CreateNewQuestList");
    EventManager::TriggerEvent(Keys::NewDay);
    EXPECT_EQ(m_Log.Count("CreateNewQuestList"), lists + 1);
    EXPECT_EQ(Profile().dlq, Profile().GetDailyQuests());
}

TEST_F(QuestTest, EndlessMilestonesCountOnlyEndlessDeedsAndAreKept) {
    EXPECT_EQ(Endless(0).sid, 1);
    // An ordinary kill must leave the milestones alone: they show 150 below, not 650.
    Profile().NotifyEndlessQuest(KILLED_ENEMY, "500");
    Profile().NotifyMission(ENDLESS_KILL_ENEMY, "150");
    Profile().NotifyMission(ENDLESS_PLAY_TIME, "1");
    Restart();

    std::vector<std::string> progress;
    for (const auto& quest : Profile().GetEndlessQuests()) progress.push_back(quest->GetProgressString());
    EXPECT_THAT(progress,
                testing::ElementsAre("1/1", "1/10", "1/50", "1/100", "100/100", "150/2000", "150/6000", "150/15000"));

    const int gadium = Profile().dst;
    Profile().ClaimEndlessQuest(0);
    // Comes after the claim: the claimed first milestone stays claimed, while the second goes from
    // 1 to 2.
    Profile().NotifyMission(ENDLESS_PLAY_TIME, "1");
    EXPECT_EQ(Profile().dst, gadium + 500);
    EXPECT_TRUE(Profile().elq[0]->IsClaimed());
    EXPECT_EQ(Profile().elq[1]->cld, 2);
}

}  // namespace
}  // namespace game
