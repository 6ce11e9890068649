/*
 * Walks through the level map by script and checks which level it selects, which difficulty
 * applies and what starts a match. Each test first writes progress into the profile, then opens
 * the map from the menu, because the map is built from that state. Nodes are numbered within a
 * world while levels run on through all worlds, so Node6 of the second world is level 26. Starting
 * a match is read from the game manager, the rest from the nodes on screen and the profile.
 */
#include "config/GameData.h"
#include "core/GUIManager.h"
#include "core/GameManager.h"
#include "core/GameModes.h"
#include "core/GameTypes.h"
#include "core/TutorialType.h"
#include "engine/ui/RectTransform.h"
#include "playtest/Nodes.h"
#include "support/MenuTest.h"
#include "ui/menus/map/UILevel.h"

namespace game {
namespace {

class LevelMapTest : public MenuTest {
protected:
    static LevelStatus StatusOf(std::string_view node) { return Object::Find(node)->GetComponent<UILevel>()->Status(); }
    // A started match is recognised by the change of scene it sets off, so no test has to wait for
    // the match itself.
    static bool IsStarting() { return GameManager::Instance()->IsChangingScene(); }
    static LevelDifficulty Difficulty() { return GameManager::Instance()->GetDifType(); }
};

TEST_F(LevelMapTest, OpensOnTheNextLevelAndGatesTheDifficulties) {
    Profile().lv = 25;
    // Level 25 gets its Normal and Crazy marks while level 26 gets none, so the two nodes must
    // answer differently to the difficulty buttons.
    Profile().IncreaseStarByLevel(25, LevelDifficulty::NORMAL);
    Profile().IncreaseStarByLevel(25, LevelDifficulty::CRAZY);
    Play("menu; tap BtnBattle; expect Node6 Level 26");
    EXPECT_EQ(StatusOf("Node5"), LevelStatus::PASS);
    EXPECT_EQ(StatusOf("Node6"), LevelStatus::SELECTING);
    EXPECT_EQ(StatusOf("Node7"), LevelStatus::LOCKED);

    // Crazy is refused for level 26, and the choice stays on Normal. Selecting level 25 afterwards
    // moves the difficulty to Crazy, so it follows the selected level.
    Play("tap BtnCrazy; expect PopupMessage Beat this level on Hard first.; tap OK");
    EXPECT_EQ(Difficulty(), LevelDifficulty::NORMAL);
    // The map opens on the way to the next boss; the level before lies just below.
    Play("drag MapView 0 300; wait 1; tap Node5");
    EXPECT_EQ(Difficulty(), LevelDifficulty::CRAZY);
    EXPECT_EQ(StatusOf("Node6"), LevelStatus::UNLOCKED);

    // Node5 is already selected here, so this tap starts the match instead of selecting the level.
    Play("tap BtnHard; tap Node5");
    EXPECT_TRUE(IsStarting());
    EXPECT_EQ(Profile().GetMatchData().lv, 25);
}

// Between the title row and the heroes' drawer, whatever the screen: the player sees the boss that he plays towards.
TEST_F(LevelMapTest, TheNextBossStandsClearOfTheTitleAndTheDrawer) {
    const auto area = [](std::string_view node) {
        const auto found = playtest::FindNodes(node);
        // Measuring needs exactly one node of that name; none or several end the test with a
        // message rather than giving the area of the wrong one.
        if (found.size() != 1) throw std::runtime_error(fmt::format("{} is not shown once", node));
        return engine::RectTransform::Of(*found[0]).WorldArea();
    };
    for (const char* size : {"1080x1920", "1536x2048", "1080x2400"}) {
        Play(fmt::format("set size {}; restart; until StartMenu", size));
        // Steps through each level of four worlds, since the map scrolls to a different place for
        // each.
        for (int passed = 0; passed < 4 * GameData::kLevelsPerWorld; ++passed) {
            Profile().lv = passed;
            Profile().SelectLevel(passed + 1);
            // Kept in step with the level by hand: with 20 levels to a world, 19 passed still
            // gives world 1 and 20 passed gives world 2.
            Profile().wld = passed / GameData::kLevelsPerWorld + 1;
            Play("menu; tap BtnBattle; wait 0.5");
            // A boss stands at every fifth level. With 7 passed this gives 10, and with 10 passed
            // it gives 15, because boss 10 is then already beaten.
            const int boss = (passed / 5 + 1) * 5;
            // Taking one off before the remainder and adding it after keeps the last level on
            // Node20 instead of Node0; boss 25 becomes Node5 of its world.
            const std::string node = fmt::format("Node{}", (boss - 1) % GameData::kLevelsPerWorld + 1);
            // The y axis points up, so the lowest of the three lower edges is the one the boss
            // must stay under.
            const float titleBottom =
                std::min({area("PopupSelectLevel/Name").min.y, area("PopupSelectLevel/BtnWorld").min.y,
                          area("PopupSelectLevel/BtnClose").min.y});
            EXPECT_LE(area(node).max.y, titleBottom) << size << ", level " << passed + 1;
            EXPECT_GE(area(node).min.y, area("PopupSelectLevel/HeroDrawer").max.y) << size << ", level " << passed + 1;
            Play("back");
        }
    }
}

TEST_F(LevelMapTest, OnlyThePlayersTapOnAPlayableLevelStartsAMatch) {
    Profile().lv = 2;
    Play("menu; tap BtnBattle; tap BtnWorld; back");
    EXPECT_FALSE(IsStarting()) << "the selected level was selected again from code";
    // Two taps in a row on one node would start a playable level, but level 3 is the next one here
    // and Node4 is still locked.
    Play("tap Node4\ntap Node4");
    EXPECT_FALSE(IsStarting()) << "a double tap on a locked level";

    // Leaves too little energy for a match, so the play button must refuse even with a playable
    // level selected.
    Profile().ConsumeEnergy(91);
    Play("tap BtnPlay");
    EXPECT_FALSE(IsStarting());
}

TEST_F(LevelMapTest, AnotherWorldSelectsItsOwnNextLevel) {
    Profile().lv = 25;
    // World 1 has all its levels passed, so its last one is selected rather than a next one.
    Play("menu; tap BtnBattle; tap BtnWorld; tap BtnLeft; tap BtnSelect; expect Node20 Level 20");
    EXPECT_EQ(StatusOf("Node20"), LevelStatus::SELECTING);

    // Left by the back key, with the last selected level in the other world.
    Play("tap BtnWorld; tap BtnRight; back; expect WorldName Lava World");
    EXPECT_EQ(Profile().slv, 26);

    // Select on a locked world leaves both the popup open and the chosen world as it was.
    Play("tap BtnWorld; tap BtnRight; tap BtnSelect");
    EXPECT_TRUE(IsShown("PopupSelectWorld")) << "world 3 is locked";
    EXPECT_EQ(Profile().wld, 2);
}

TEST_F(LevelMapTest, TheDrawerChoosesAnOwnedHeroAndThePreviewFollows) {
    Profile().UnlockCharacter(CharacterType::ADA, false);
    Profile().SelectCharacter(CharacterType::LARZ);
    // Fenrir is not owned, so tapping him changes neither the stored choice nor the preview.
    Play("menu; tap BtnBattle; tap BtnHeroes; tap Heroes/Fenrir");
    EXPECT_EQ(Profile().sldc, CharacterType::LARZ);
    EXPECT_EQ(Object::Find("HandL")->ChildCount(), 0);

    // The second tap on the same hero and the reopened map must not add another model or weapon,
    // hence the exact child counts below. The drawer is closed again after reopening.
    Play("tap Heroes/Ada; tap Heroes/Ada; back; tap BtnBattle; gone Heroes 0");
    EXPECT_EQ(Profile().sldc, CharacterType::ADA);
    EXPECT_EQ(Object::Find("HeroRoot")->ChildCount(), 1);
    EXPECT_EQ(Object::Find("HandR")->ChildCount(), 1);
    EXPECT_EQ(Object::Find("HandL")->ChildCount(), 1);
}

TEST_F(LevelMapTest, ADamagedWorldNumberShowsTheFirstWorld) {
    Play("menu");
    // Damaged after the menu has opened, so the map is what meets the bad number.
    Profile().wld = -3;
    Play("tap BtnBattle; expect Node1 Level 1");
}

TEST_F(LevelMapTest, TheShortcutOpensAMapThatWorksEachTime) {
    // Closed once with the back key and once with its button, as each way must leave the map able
    // to open again.
    Play("menu; tap BtnLevelSelect; back; gone PopupSelectLevel 0; tap BtnLevelSelect; tap PopupSelectLevel/BtnClose");
    EXPECT_FALSE(IsShown("PopupSelectLevel"));
}

TEST_F(LevelMapTest, HintsLeadToTheNextLevelAndNeverOutliveTheMap) {
    Profile().lv = 1;
    // Both hints count as passed in the fixture's profile, so they are taken out to become due
    // again.
    std::erase(Profile().tut, TutorialType::BattleSelectLevel);
    std::erase(Profile().tut, TutorialType::BattleEnter);
    Play("menu");
    m_Game.Run("tap BtnBattle");
    // Closed before its hint is due, which the back key can no longer do while the map fades in.
    GUIManager::Instance()->GetCurrentPopup()->OnBack();
    Play("wait 0");
    EXPECT_FALSE(IsShown("PopupTutorial"));

    // The drag starts on the hinted node and scrolls the map under the pointer; the hint must
    // survive that and still lead on to the play button.
    Play("tap BtnBattle; until Node2/Pointer 0; drag Node2 0 -900; tap Node2; until BtnPlay/Pointer 0; tap BtnPlay");
    EXPECT_TRUE(IsStarting());
    EXPECT_TRUE(Profile().IsTutorialPassed(TutorialType::BattleEnter));
}

}  // namespace
}  // namespace game
