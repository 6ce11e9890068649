/*
 * Plays matches from the record that starts them through rooms, falls and wins to the saved
 * profile, and checks pay, progress, reports and resuming. A test sets up a record or a level,
 * starts it, and drives the match by calls such as FightRoom, PassRoom, WinLevel and Revive. To
 * resume, it saves the profile and calls InitProfile, which reads it back as a new start of the
 * game would. The match, the profile and the record are shared state, so a test notes a value
 * before a step and compares it afterwards.
 */
#include <set>

#include <fmt/ranges.h>

#include <nlohmann/json.hpp>

#include "config/GameData.h"
#include "core/GameManager.h"
#include "core/GameModes.h"
#include "core/GameTypes.h"
#include "core/Keys.h"
#include "core/MissionTargets.h"
#include "engine/base/Json.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "match/items/Loot.h"
#include "match/rooms/SpawnPoint.h"
#include "profile/EndlessQuestManager.h"
#include "services/LocalAnalytics.h"
#include "support/MatchTest.h"

namespace game {
namespace {

using Report = std::pair<MissionTargetID, std::string>;

/// Hears every mission report, as the last of the lists that count them does.
class MissionLog final : public Observer {
public:
    // Taken off again in the destructor, so that the quest manager does not report to a log that
    // is gone.
    MissionLog() { ProfileManager::MyProfile().GetEndlessQuestManager().addObserver(*this); }
    ~MissionLog() override { ProfileManager::MyProfile().GetEndlessQuestManager().removeObserver(*this); }
    // The info is copied into a string, as the view need not outlive the call.
    void onNotify(MissionTargetID id, std::string_view info) override { reports.emplace_back(id, info); }

    std::vector<Report> reports;
};

class MatchFlowTest : public MatchTest {
protected:
    void GoToNextRoom() {
        // A failed ASSERT leaves only this helper, and the test goes on.
        ASSERT_GT(FightRoom(), 0);
        Match().PassRoom();
        RunFor(0.6f);
    }

    /// The gold that a win pays, in multiples of the level's reward.
    int Win(int level, LevelDifficulty difficulty) {
        StartLevel(level, difficulty);
        const BigNumber before = Profile().GetGold();
        // Called twice, since the second call must pay nothing: a double pay would show in the
        // result.
        Match().WinLevel();
        Match().WinLevel();
        const auto& rewards = GameData::Instance()->GetPassedLevelRewards(level);
        return (Profile().GetGold() - before).ToInt() /
               (*std::ranges::find(rewards, ItemType::GOLD, &ItemPackage::it))->GetAmount();
    }

    /// The analytics events sent since the last call, as name{level,stage,result} with those of the three they have.
    static std::vector<std::string> TakeEvents() {
        auto& folder = engine::Use<engine::DataFolder>();
        std::vector<std::string> events;
        for (const auto& line : engine::Split(folder.Read(LocalAnalytics::kFile), '\n')) {
            if (line.empty()) continue;
            const engine::Json entry = engine::ParseJson(line);
            std::vector<std::string> values;
            for (const char* key : {"level", "stage", "result"}) {
                // A key that the event lacks is left out, so two values may be level and stage or
                // level and result.
                if (entry["parameters"].contains(key)) values.push_back(entry["parameters"][key].dump());
            }
            events.push_back(fmt::format("{}{{{}}}", entry["event"].get<std::string>(), fmt::join(values, ",")));
        }
        // Emptied, so that the next call sees only what is sent from here on.
        folder.Write(LocalAnalytics::kFile, "");
        return events;
    }
};

// The first win pays 2 on normal, 4 on hard and 6 on crazy, and a replay pays 1. Hard after crazy
// is a replay too, as hard had been won before.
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

TEST_F(MatchFlowTest, TheFirstWinOfEachWorldsLastLevelAnnouncesTheNextWorld) {
    for (int world = 1; world <= GameData::WORLD_ENABLED; ++world) {
        const int last = GameData::GetWorldLevelMaxByID(world);
        // The level before the last is the counterexample: it must leave the flag at 0.
        for (const int level : {last - 1, last}) {
            engine::Prefs::SetInt(Keys::key_first_pass_world, 0);
            Profile().SetWorld(world);
            StartLevel(level);
            Match().WinLevel();
            EXPECT_EQ(engine::Prefs::GetInt(Keys::key_first_pass_world), level == last) << "level " << level;
        }
    }
}

TEST_F(MatchFlowTest, EndlessAndBossRoomsPlayAsNormalAfterACrazyLevel) {
    // The enemies that the first endless room holds ready, after a campaign match on each difficulty.
    const auto enemiesAfter = [this](LevelDifficulty difficulty, GameMode mode) {
        Record().InitNewMatch(1, 3, 0, difficulty, GameMode::CAMPAIGN);
        if (mode == GameMode::ENDLESS) Profile().InitNewEndlessMatch(EndlessDifficulty::HEROIC, mode);
        if (mode == GameMode::BOSS) Profile().InitNewBossMatch(99, mode);
        // The same seed before each start gives the same room and rolls, so that a different count
        // can only come from the difficulty.
        engine::Random::Seed(7);
        StartRecord();
        EXPECT_EQ(Record().GetLevelDifficulty(), LevelDifficulty::NORMAL) << static_cast<int>(mode);
        size_t enemies = 0;
        for (const auto& point : Match().CurrentRoom()->GetUnSpawnedPoint()) enemies += point->GetRoster().size();
        return enemies;
    };
    const size_t normal = enemiesAfter(LevelDifficulty::NORMAL, GameMode::ENDLESS);
    // Two empty rooms would also be equal, so the count must not be 0.
    EXPECT_GT(normal, 0u);
    EXPECT_EQ(enemiesAfter(LevelDifficulty::CRAZY, GameMode::ENDLESS), normal);
    enemiesAfter(LevelDifficulty::CRAZY, GameMode::BOSS);

    // An endless match saved by a build that kept the campaign's difficulty in it, and resumed.
    Profile().InitNewEndlessMatch(EndlessDifficulty::HEROIC, GameMode::ENDLESS);
    Record().df = LevelDifficulty::CRAZY;
    Record().SetIsNewMatch(false);
    Profile().SaveDataToLocal(false);
    ProfileManager::Instance()->InitProfile();
    ASSERT_TRUE(Profile().IsInPreviousMatch());
    // The crazy difficulty has to survive saving and loading, or the equal count below would not
    // show that the start resets it.
    ASSERT_EQ(Record().df, LevelDifficulty::CRAZY);
    engine::Random::Seed(7);
    StartRecord();
    size_t resumed = 0;
    for (const auto& point : Match().CurrentRoom()->GetUnSpawnedPoint()) resumed += point->GetRoster().size();
    EXPECT_EQ(resumed, normal);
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

TEST_F(MatchFlowTest, AnalyticsFollowTheRoomsAndTheEndOfEachMatch) {
    using testing::ElementsAre;
    Profile().SetPassedLevel(5);
    // Drops the events of the setup, which the list below does not expect.
    TakeEvents();
    StartLevel(12);
    GoToNextRoom();
    Match().WinLevel();
    // The values stand in the order level, stage, result, so end_stage{12,1,1} is level 12, stage
    // 1, result 1. The second room is never passed and sends no end_stage.
    EXPECT_THAT(TakeEvents(),
                ElementsAre("level_12_stage_1{}", "end_stage{12,1,1}", "level_12_stage_2{}", "level_up{12}",
                            "win_level_12{}", "win_level{12}", "fps_average{12}", "end_level{12,1}"));

    // A first fall offers a revive, and the second loses the level. A fall counts the rooms cleared before it.
    StartInRoom();
    TakeEvents();
    for (int fall = 0; fall < 2; ++fall) {
        Hero().SetHP(0);
        Hero().Dead();
        if (fall == 0) Match().Revive();
    }
    EXPECT_THAT(TakeEvents(), ElementsAre("die_1st{1,1}", "end_stage{1,0,0}", "lose_level{1,1}", "end_level{1,0}",
                                          "end_stage{1,0,0}"));
}

TEST_F(MatchFlowTest, KillsWinsAndEndlessRunsAreReportedOnceEachAsMissions) {
    using enum MissionTargetID;
    MissionLog log;
    std::vector<Report> expected;
    StartLevel(12);
    const int kills = FightRoom();
    ASSERT_GT(kills, 0);
    Match().WinLevel();
    expected.insert(expected.end(), kills, Report{KILLED_ENEMY, "1"});
    expected.emplace_back(PASSED_LEVEL, "1");

    Profile().InitNewEndlessMatch(EndlessDifficulty::NORMAL, GameMode::ENDLESS);
    StartRecord();
    expected.emplace_back(ENDLESS_PLAY_TIME, "1");
    const int endlessKills = FightRoom();
    ASSERT_GT(endlessKills, 0);
    // In endless play one kill makes two reports, the general one first. The whole list is
    // compared in order, so a report too many fails as well as one missing.
    for (int kill = 0; kill < endlessKills; ++kill) {
        expected.emplace_back(KILLED_ENEMY, "1");
        expected.emplace_back(ENDLESS_KILL_ENEMY, "1");
    }
    EXPECT_EQ(log.reports, expected);

    log.reports.clear();
    Profile().InitNewBossMatch(99, GameMode::BOSS);
    StartRecord();
    ASSERT_GT(FightRoom(), 0);
    // When nothing is found this is the size of the list, which the next check refuses; the one
    // after makes sure that boss - 1 is a valid index.
    const auto boss = std::ranges::find(log.reports, Report{KILLED_BOSS, "1"}) - log.reports.begin();
    ASSERT_LT(boss, std::ssize(log.reports));
    ASSERT_GT(boss, 0);
    EXPECT_EQ(log.reports[boss - 1], (Report{KILLED_ENEMY, "1"})) << "the boss counts as an enemy first";
    EXPECT_EQ(std::ranges::count(log.reports, Report{KILLED_BOSS, "1"}), 1);
}

TEST_F(MatchFlowTest, AnInterruptedMatchResumesInItsRoomWithItsHeroAndCostsNothing) {
    StartLevel(2);
    GoToNextRoom();
    Hero().SetIngameLevel(3);
    Match().SaveCharacterHPPercent(40);
    Match().AddGearData(3);
    // Read while the match is under way, so that a second charge at the resume would show.
    const int energy = Profile().GetCurrentEnergy();
    // Everything set above must be saved first, since InitProfile replaces the profile by the
    // saved one.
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

TEST_F(MatchFlowTest, AResumedMatchShowsAndPaysTheGoldThatItHadCollected) {
    StartLevel(2);
    EarnGold(234, 0);
    EarnFood(12);
    Profile().SaveDataToLocal(false);

    ProfileManager::Instance()->InitProfile();
    StartRecord();
    const auto shown = [](std::string_view counter) {
        return Object::Find(counter)->GetComponentInChildren<engine::Text>()->GetText();
    };
    EXPECT_EQ(shown("Gold"), "234");
    EXPECT_EQ(shown("Food"), "12");
    // Gold earned after the resume is added to the restored sum: 234 + 10 = 244.
    EarnGold(10, 0);
    Match().WinLevel();
    const auto rewards = Match().GetInstageRewards();
    const auto gold = std::ranges::find(rewards, ItemType::GOLD, &ItemPackage::it);
    ASSERT_NE(gold, rewards.end());
    EXPECT_EQ((*gold)->GetAmount(), 244);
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
    // While the revive is on offer the match does not count as one to resume; taking the offer
    // makes it so again.
    EXPECT_FALSE(Profile().IsInPreviousMatch());
    Match().Revive();
    GameManager::Instance()->ResumeGame();
    EXPECT_TRUE(Profile().IsInPreviousMatch());
    die();
    EXPECT_TRUE(Object::Find("PopupLoseLevel"));
    // A win that comes after the match is lost must change nothing.
    Match().WinLevel();
    EXPECT_FALSE(Match().IsWon());
}

TEST_F(MatchFlowTest, AHeroWhoFallsBetweenTwoRoomsIsRevivedIntoTheNext) {
    StartLevel(2);
    ASSERT_GT(FightRoom(), 0);
    Match().PassRoom();
    // The second pass must not skip a room: the hero has to stand in room 2 afterwards.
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
    // A world that does not exist is put right at the start, to 1.
    Record().SetWorld(-3);
    StartRecord();
    EXPECT_EQ(Record().w, 1);
    // A world plays five of its rooms, none twice, and then hands over to the next.
    std::set<std::string> firstWorld{Match().CurrentRoom()->GetObject().Name()};
    // Rooms 1 to 5 belong to the first world, 6 and 7 to the second. The set holds names, so its
    // size of 5 proves that no room came twice.
    for (int room = 2; room <= 7; ++room) {
        GoToNextRoom();
        EXPECT_EQ(Record().w, room <= 5 ? 1 : 2) << "room " << room;
        if (room <= 5) firstWorld.insert(Match().CurrentRoom()->GetObject().Name());
    }
    EXPECT_EQ(firstWorld.size(), 5u);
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
    // The run ends as soon as he is dead, after 120 seconds at most, and the room must not be
    // cleared by then.
    EXPECT_TRUE(RunUntil([] { return Match().IsPlayerDead(); }, 120));
    EXPECT_FALSE(Match().IsClearRoom);
}

TEST_F(MatchFlowTest, AMissingLevelLeadsBackToTheMenu) {
    StartLevel(999);
    // The start fails softly: the record is done, the menu comes up and the error names the level.
    EXPECT_TRUE(Record().IsDone());
    EXPECT_TRUE(RunUntilScene(Keys::Scene_MainMenu));
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Level_999")));
}

}  // namespace
}  // namespace game
