/*
 * Checks the popups and the HUD around a running match: revive, pause, win, loss, the pick-up
 * feed, enemy health bars and the hints. A test usually starts a match by script, brings it to the
 * wanted state through the match's own methods, and then reads the popups, the profile and the
 * match back. Several call a popup's handler twice in a row, since a second tap can arrive before
 * the popup has closed. Others compare the profile with what is stored, because rewards and
 * payments must survive a shutdown right after them.
 */
#include "config/StatConfig.h"
#include "core/EventManager.h"
#include "core/GUIManager.h"
#include "core/GameManager.h"
#include "core/GameModes.h"
#include "core/GameTypes.h"
#include "core/PopupTutorial.h"
#include "core/SimplePool.h"
#include "core/TutorialType.h"
#include "core/Utilss.h"
#include "enemies/framework/Enemy.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/flow/IngameManager.h"
#include "match/hero/Character.h"
#include "match/rooms/Room.h"
#include "match/rooms/SpawnPoint.h"
#include "playtest/Nodes.h"
#include "profile/TutorialManager.h"
#include "support/MenuTest.h"
#include "ui/menus/hud/InGameHealthBar.h"
#include "ui/menus/hud/InGameHealthBarManager.h"
#include "ui/menus/hud/PanelIngame.h"
#include "ui/popups/match/PopupRevive.h"
#include "ui/popups/match/PopupWinLevel.h"

namespace game {
namespace {

class MatchScreensTest : public MenuTest {
protected:
    MatchScreensTest() { Profile().lv = 1; }

    static IngameManager& Match() { return *IngameManager::Instance(); }
    static PanelIngame& Hud() { return *GUIManager::Instance()->GetPanelIngame(); }

    void Start(std::string_view match = "CAMPAIGN 1 2 NORMAL") { Play(fmt::format("match {}", match)); }
    void Fall() {
        // Strikes again on each try until the hero is dead, as a single hit may not be accepted at
        // once.
        const auto isDead = [] {
            const auto hero = Match().CurrentCharacter();
            hero->OnDamaged(1e9, {}, {});
            return hero->IsDead();
        };
        // A failed assertion here leaves this helper and not the test that called it, so the test
        // would run on.
        ASSERT_TRUE(m_Game.WaitUntil(isDead, 10));
        Play("until PopupRevive");
    }
};

TEST_F(MatchScreensTest, TheGemReviveIsPaidFirstAndEndsThePopupOnce) {
    Start();
    // One short of the price of 30 that shows below, so the first call must leave the hero dead.
    Profile().cc = 29;
    Fall();
    const auto popup = Object::FindComponent<PopupRevive>();
    popup->OnGemRevive();
    EXPECT_TRUE(Match().IsPlayerDead());

    Profile().cc = 100;
    // The periodic save waits five seconds after this one, so only the revive's own save can write.
    Profile().SaveDataToLocal(false);
    popup->OnGemRevive();
    // The repeated revive and the later skip both reach a popup that has already ended: 100
    // becomes 70 and not 40, and no loss follows.
    popup->OnGemRevive();
    EXPECT_EQ(UnstoredChange(), "") << "the gems are stored at once";
    popup->OnSkip();
    Play("wait 0");
    EXPECT_EQ(Profile().GetGem(), 70);
    EXPECT_FALSE(Match().IsPlayerDead());
    EXPECT_FALSE(IsShown("PopupLoseLevel"));
}

TEST_F(MatchScreensTest, AThumbPutOnTheStickAsThePauseFadesOutSteersOnceItHasGone) {
    Start();
    Play("back");
    m_Game.Run("tap BtnResume");
    const auto stick = engine::Joystick::Find("Movement");
    ASSERT_TRUE(stick);
    const auto& screen = engine::Use<engine::Screen>();
    // Pointer events are given in screen pixels while the stick's area is in canvas units, so the
    // point and the reach are both converted.
    const Vec2 thumb = screen.CanvasPlaneToScreen(stick->GetRect().WorldArea().At({0.5f, 0.18f}));
    const float reach = stick->Radius() * screen.PixelsPerCanvasUnit();
    auto& input = engine::Use<engine::Input>();
    input.Post(engine::input::PointerPressed{thumb});
    // The thumb slides right over half a second, the first fifth of it while the popup still fades.
    constexpr int kTicks = 30;
    for (int tick = 1; tick <= kTicks; ++tick) {
        // Moves by equal steps, half the reach at tick 15 and the whole at tick 30, so the thumb
        // is still travelling when the popup has gone. Had it stopped earlier, there might be no
        // further movement for the stick to notice.
        input.Post(engine::input::PointerMoved{thumb + Vec2(reach * tick / kTicks, 0)});
        m_Game.Tick();
    }
    EXPECT_GT(engine::Joystick::Axes("Movement").x, 0.3f) << "the thumb has to lift before the stick heeds it";
    // Lifts the thumb so that no pointer stays pressed after the test.
    input.Post(engine::input::PointerReleased{thumb});
    m_Game.Tick();
}

TEST_F(MatchScreensTest, TheCountdownLosesTheMatchAndNeitherPopupHeedsTheBackKey) {
    Start();
    Fall();
    // Skip is hidden at first and comes in during the countdown, so the player cannot dismiss the
    // popup by a hasty tap.
    EXPECT_FALSE(IsShown("BtnSkip"));
    Play("back; wait 4");
    EXPECT_TRUE(IsShown("BtnSkip"));
    // The countdown runs out in this short wait; the back key then meets the loss popup, which
    // must stay and must not bring up the pause.
    Play("wait 0.2; back");
    EXPECT_TRUE(IsShown("PopupLoseLevel"));
    EXPECT_FALSE(IsShown("PopupRevive"));
    EXPECT_FALSE(IsShown("PopupPause"));
}

TEST_F(MatchScreensTest, AWinAndALossAreStoredBeforeTheirPopupOpens) {
    // A loss comes after the revive popup, or straight away from the developers' key.
    for (const std::string_view end : {"won", "lost after the revive popup", "lost straight away"}) {
        Start();
        // Done before the save and before listening starts, so the opening of the revive popup is
        // not among those recorded.
        if (end == "lost after the revive popup") Fall();
        // What the match changed since the last save, which only the end's own save stores.
        Profile().SaveDataToLocal(false);
        Profile().cc += 5;
        std::vector<std::string> atOpening;
        const engine::Tracked listener;
        // Looks at the storage at the very moment the popup opens; checking afterwards could not
        // tell a save made before it from one made later.
        EventManager::StartListening(Keys::HasAPopupOpen, &listener, [&] { atOpening.push_back(UnstoredChange()); });
        if (end == "won") Match().WinLevel();
        if (end != "won") Match().LoseLevel();
        // Expects a single entry with nothing unstored: an empty list would mean that no popup
        // opened, and two entries that more than one did.
        EXPECT_EQ(atOpening, std::vector<std::string>{""}) << end;
        // A match that is over is not offered again at the next start.
        EXPECT_TRUE(Profile().GetMatchData().IsDone()) << end;
        // The listener writes into a list local to this round, so it has to be removed before the
        // round ends.
        EventManager::StopListening(Keys::HasAPopupOpen, &listener);
        Play("menu");
    }
}

TEST_F(MatchScreensTest, ReplayStartsTheSameModeFromItsFirstRoom) {
    for (const auto& [match, mode] :
         {std::pair("CAMPAIGN 1 2 NORMAL", GameMode::CAMPAIGN), std::pair("ENDLESS 1 1 NORMAL", GameMode::ENDLESS)}) {
        Start(match);
        // Moves both counters off their starting value, so that the 1 expected after the replay
        // proves a reset.
        Profile().GetMatchData().SetStage(2);
        Profile().GetMatchData().SetEndlessStage(3);
        Match().LoseLevel();
        Play("until PopupLoseLevel; tap BtnReplay; gone PopupLoseLevel; until PanelIngame");
        EXPECT_EQ(GameManager::Instance()->GetGameMode(), mode);
        EXPECT_EQ(Match().GetCurrentRoomID(), 1);
        EXPECT_EQ(Match().GetCurrentEndlessStage(), 1);
        EXPECT_FALSE(Match().IsEndGame);
    }
}

TEST_F(MatchScreensTest, TheFirstVideoBoxIsFreeOnceAndTheNextCostsAVideo) {
    Start();
    const int boxes = Profile().GetRemainingWinningBox();
    Match().WinLevel();
    Play("until PopupWinLevel");
    const auto popup = Object::FindComponent<PopupWinLevel>();
    // The second call comes before the box has opened and must not use up another one.
    popup->OnWatchAdsWinBox();
    popup->OnWatchAdsWinBox();
    Play("until PopupBox");
    EXPECT_EQ(Profile().GetRemainingWinningBox(), boxes - 1);
    EXPECT_FALSE(IsShown("PopupOfferVideo"));

    // With the free first box marked as used, the same button leads to the video offer, and the
    // box comes after the watch button.
    Profile().MarkPassedFirstWatch();
    Start();
    Match().WinLevel();
    Play("until PopupWinLevel; tap BtnBox; tap BtnWatch; until PopupBox");
    EXPECT_EQ(Profile().GetRemainingWinningBox(), boxes - 2);
}

TEST_F(MatchScreensTest, TheFirstWinsHintPointsAtTheFreeBox) {
    Start();
    Match().WinLevel();
    // Becomes due after the win, so the hint can be triggered by hand once the box button is on
    // screen.
    std::erase(Profile().tut, TutorialType::FirstOpenVideoBox);
    Play("until PopupWinLevel; until BtnBox");
    TutorialManager::Instance()->TryTriggerTutorial(TutorialType::FirstOpenVideoBox);
    ASSERT_TRUE(m_Game.WaitUntil([] { return Object::FindComponent<PopupTutorial>(); }, 5));
    const Vec2 pointer(Object::Find("Pointer")->Position());
    const auto free = playtest::FindNodes("Prompt/Free");
    ASSERT_EQ(free.size(), 1u);
    // Compares positions rather than names: the pointer has to stand inside the label that says
    // the box is free.
    EXPECT_TRUE(engine::RectTransform::Of(*free[0]).WorldArea().Contains(pointer));
    Play("tap BtnBox");
    EXPECT_FALSE(IsShown("PopupBox")) << "the hint came by itself, and took the tap that came with it";
    Play("tap BtnBox; until PopupBox");
    EXPECT_TRUE(Profile().IsTutorialPassed(TutorialType::FirstOpenVideoBox));
}

TEST_F(MatchScreensTest, TheWinShowsTheMatchsOwnPlayTimeAndShareOfKills) {
    Start("CAMPAIGN 1 1 NORMAL");
    const auto liveEnemy = [] {
        const auto enemy = Object::FindComponent<Enemy>();
        // A defeated enemy can still be found for a while, so it counts as none.
        return enemy && !enemy->IsDead() ? enemy : nullptr;
    };
    ASSERT_TRUE(m_Game.WaitUntil([&] { return liveEnemy() != nullptr; }, 20));
    // Lets some play time pass, so the time shown at the end is not zero.
    Play("wait 2");
    // Searched anew, as the enemy seen before the wait may have left since.
    ASSERT_TRUE(liveEnemy());
    liveEnemy()->OnHit(1e9, {}, DamageType::NORMAL, DamageType2::BULLET);
    int enemies = 0;
    // The rosters of all spawn points give the room's full number of enemies, including those that
    // have not appeared yet.
    for (const auto& point : Match().CurrentRoom()->GetObject().GetComponentsInChildren<SpawnPoint>())
        enemies += static_cast<int>(point->GetRoster().size());
    // With one enemy the share would be 100%, which could not be told from a display that ignores
    // the count.
    ASSERT_GT(enemies, 1);

    Match().WinLevel();
    Play("until PopupWinLevel; wait 3");
    const auto shown = [](const char* line) {
        return Object::Find("PopupWinLevel")->Descendant(line)->Child("Value")->GetComponent<engine::Text>()->GetText();
    };
    EXPECT_EQ(shown("Time"), Utilss::GetTimeString(Profile().GetMatchData().plt));
    // One kill out of all, rounded down by whole-number division: with 3 enemies the popup shows
    // 33%.
    EXPECT_EQ(shown("Kills"), fmt::format("{}%", 100 / enemies));
}

TEST_F(MatchScreensTest, TheFeedGivesEachPickUpItsTurnAndGoldCountsUp) {
    Start();
    Hud().SetGold(1000);
    // Halfway through the count, 1000 reads 500, so the full amount takes half a second.
    m_Game.Wait(0.25);
    m_Game.Run("expect Gold 500");
    // Posted together, so they have to queue. With 2.6 seconds to a turn, the checks at 1, 3.6 and
    // 6.2 seconds each fall one second into a turn.
    for (const int total : {3, 5, 8}) Hud().ShowRewards(ItemType::GADIUM, 0, total);
    m_Game.Run("wait 1\nexpect RewardFeed x8\nwait 2.6\nexpect RewardFeed x5\nwait 2.6\nexpect RewardFeed x8");
}

TEST_F(MatchScreensTest, TheFeedStepsOutAfterEachPickUpEvenWithMoreToCome) {
    Start();
    for (const int total : {3, 5}) Hud().ShowRewards(ItemType::GADIUM, 0, total);
    const auto feed = Object::Find("RewardFeed")->GetComponent<engine::Animator>();
    // Waits for the first showing before looking for "away", which the feed could also be in
    // before it has come in at all.
    ASSERT_TRUE(m_Game.WaitUntil([&] { return feed->IsIn("shown"); }, 0.5));
    // The first announcement ends after 2.6 s, and the waiting one comes back in after it.
    EXPECT_TRUE(m_Game.WaitUntil([&] { return feed->IsIn("away"); }, 3));
    EXPECT_TRUE(m_Game.WaitUntil([&] { return feed->IsIn("shown"); }, 0.5));
    m_Game.Run("wait 1\nexpect RewardFeed x5");
}

TEST_F(MatchScreensTest, AnInterruptedMatchWithADamagedWorldNumberGoesOnInTheFirstWorld) {
    Start();
    // Written into the stored match and not the profile's own world, since continuing reads the
    // match.
    Profile().GetMatchData().SetWorld(-3);
    Play("restart; until BtnContinue; wait 1; tap BtnContinue; until PanelIngame");
    EXPECT_EQ(Match().GetCurrentLevel(), 2);
    // Rooms exist only if a valid world was found for the level.
    EXPECT_GT(Match().GetTotalRoom(), 0);
}

TEST_F(MatchScreensTest, AnEnemysBarGoesWhenItLeavesAlive) {
    Start();
    const auto hasBar = [] { return Object::FindComponent<InGameHealthBar>() != nullptr; };
    ASSERT_TRUE(m_Game.WaitUntil(hasBar, 20));
    while (const auto enemy = Object::FindComponent<Enemy>()) SimplePool::Despawn(&enemy->GetObject());
    // The bars notice a vanished enemy in their own update, so one tick has to pass.
    m_Game.Tick();
    EXPECT_FALSE(hasBar());
}

TEST_F(MatchScreensTest, TheBossPoolIsFilledOnceAndNeverGoesBelowEmpty) {
    Start();
    InGameHealthBarManager& bars = *InGameHealthBarManager::Instance();
    EXPECT_FALSE(bars.BossPoolPercentage());
    bars.FillBossPool(200);
    bars.DrainBossPool(50);
    // The second filling must change nothing: 200 less 50 leaves 150 of 200, which is 75 percent,
    // while a refill would bring back 100.
    bars.FillBossPool(200);
    EXPECT_EQ(bars.BossPoolPercentage(), 75);
    // Drains far more than the 150 left; the share has to stop at 0 and not turn negative.
    bars.DrainBossPool(999);
    EXPECT_EQ(bars.BossPoolPercentage(), 0);
}

}  // namespace
}  // namespace game
