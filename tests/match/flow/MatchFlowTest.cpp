#include "config/GameData.h"
#include "core/GameManager.h"
#include "core/Keys.h"
#include "engine/storage/Prefs.h"
#include "support/MatchTest.h"

namespace game {
namespace {

class MatchFlowTest : public MatchTest {
protected:
    void GoToNextRoom() {
        ASSERT_GT(FightRoom(), 0);
        Match().PassRoom();
        RunFor(0.6f);
    }

    /// The gold that a win pays, in multiples of the level's reward.
    int Win(int level, LevelDifficulty difficulty) {
        StartLevel(level, difficulty);
        const BigNumber before = Profile().GetGold();
        Match().WinLevel();
        Match().WinLevel();
        const auto& rewards = GameData::Instance()->GetPassedLevelRewards(level);
        return (Profile().GetGold() - before).ToInt() /
               (*std::ranges::find(rewards, ItemType::GOLD, &ItemPackage::it))->GetAmount();
    }
};

TEST_F(MatchFlowTest, AFirstClearOfEachDifficultyPaysMoreAndAReplayPassesNothing) {
    EXPECT_EQ(Win(1, LevelDifficulty::NORMAL), 2);
    EXPECT_EQ(engine::Prefs::GetInt(Keys::key_first_pass), 1);
    EXPECT_EQ(Profile().slv, 2);
    EXPECT_EQ(Win(1, LevelDifficulty::NORMAL), 1);
    EXPECT_EQ(Win(1, LevelDifficulty::HARD), 4);
    EXPECT_EQ(Win(1, LevelDifficulty::CRAZY), 6);
    EXPECT_EQ(Win(1, LevelDifficulty::HARD), 1);
    EXPECT_EQ(Profile().lv, 1);
    EXPECT_EQ(Profile().GetStarByLevel(1), 3);
    EXPECT_EQ(Profile().GetStarByLevel(2), 0);
}

TEST_F(MatchFlowTest, ABossWinGrantsNoCampaignProgress) {
    Profile().InitNewBossMatch(99, GameMode::BOSS);
    StartRecord();
    ASSERT_GT(FightRoom(), 0);
    Match().PassRoom();
    EXPECT_TRUE(Match().IsWon());
    EXPECT_EQ(Profile().lv, 0);
    EXPECT_EQ(Profile().GetStarByLevel(1), 0);
}

TEST_F(MatchFlowTest, AnInterruptedMatchResumesInItsRoomWithItsHeroAndCostsNothing) {
    StartLevel(2);
    GoToNextRoom();
    Hero().SetIngameLevel(3);
    Match().SaveCharacterHPPercent(40);
    Match().AddGearData(3);
    const int energy = Profile().GetCurrentEnergy();
    Profile().SaveDataToLocal(false);

    ProfileManager::Instance()->InitProfile();
    ASSERT_TRUE(Profile().IsInPreviousMatch());
    StartRecord();
    EXPECT_EQ(Match().GetCurrentRoomID(), 2);
    EXPECT_EQ(Hero().GetIngameLevel(), 3);
    EXPECT_NEAR(Hero().GetCurrentHpPercentage(), 40, 0.5);
    EXPECT_THAT(Hero().GetGearItems(), testing::Contains(3));
    EXPECT_EQ(Profile().GetCurrentEnergy(), energy);
}

TEST_F(MatchFlowTest, ARevivedMatchCanBeResumedAndTheSecondDeathLosesIt) {
    Profile().SetPassedLevel(5);
    StartInRoom();
    const auto die = [&] {
        // He survives his first deadly hit.
        for (int hit = 0; hit < 2; ++hit) {
            RunFor(3);
            Hero().OnHit(1000000);
        }
    };
    die();
    EXPECT_TRUE(Object::Find("PopupRevive"));
    EXPECT_FALSE(Profile().IsInPreviousMatch());
    Match().Revive();
    GameManager::Instance()->ResumeGame();
    EXPECT_TRUE(Profile().IsInPreviousMatch());
    die();
    EXPECT_TRUE(Object::Find("PopupLoseLevel"));
    Match().WinLevel();
    EXPECT_FALSE(Match().IsWon());
}

TEST_F(MatchFlowTest, AHeroWhoFallsBetweenTwoRoomsIsRevivedIntoTheNext) {
    StartLevel(2);
    ASSERT_GT(FightRoom(), 0);
    Match().PassRoom();
    Match().PassRoom();
    Match().MarkKill(1);
    Hero().SetHP(0);
    Hero().Dead();
    Tick(5);
    Match().Revive();
    RunFor(0.6f);
    EXPECT_EQ(Match().GetCurrentRoomID(), 2);
    EXPECT_LT(engine::Distance(Hero().Position(), Match().CurrentRoom()->GetSpawnPos()), 0.5f);
    EXPECT_GT(FightRoom(), 0);
}

TEST_F(MatchFlowTest, EndlessPlayGoesOnThroughTheWorldsAndKeepsItsScore) {
    Profile().InitNewEndlessMatch(EndlessDifficulty::NORMAL, GameMode::ENDLESS);
    Record().SetWorld(-3);
    StartRecord();
    EXPECT_EQ(Record().w, 1);
    for (int room = 0; room < 6; ++room) GoToNextRoom();
    EXPECT_EQ(Record().ste, 7);
    EXPECT_EQ(Profile().GetEndlessHighScore(EndlessDifficulty::NORMAL), 7);
}

TEST_F(MatchFlowTest, ARoomOutsideTheLevelBecomesTheFirst) {
    // No level has more than six rooms.
    Record().InitNewMatch(1, 1, 6, LevelDifficulty::NORMAL, GameMode::CAMPAIGN);
    StartRecord();
    EXPECT_EQ(Match().GetCurrentRoomID(), 1);
}

TEST_F(MatchFlowTest, AHeroWhoStandsStillFallsToTheFirstMiniBoss) {
    Record().InitNewMatch(1, 5, 3, LevelDifficulty::NORMAL, GameMode::CAMPAIGN);
    StartRecord();
    EXPECT_TRUE(RunUntil([] { return Match().IsPlayerDead(); }, 120));
    EXPECT_FALSE(Match().IsClearRoom);
}

TEST_F(MatchFlowTest, AMissingLevelLeadsBackToTheMenu) {
    StartLevel(999);
    EXPECT_TRUE(Record().IsDone());
    EXPECT_TRUE(RunUntilScene(Keys::Scene_MainMenu));
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Level_999")));
}

}  // namespace
}  // namespace game
