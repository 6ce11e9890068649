/*
 * Drives the endless and boss mode popups, which share the season's reward pages, through paging,
 * claiming, the weekly countdown and a boss match. The fixture sets a best stage of 35 on normal,
 * so the popup opens on page 4, still locked, and one step back lies page 3, ready to be claimed.
 * Many tests lean on that starting point, so changing the 35 moves the pages they tap.
 */
#include <cstdio>

#include "config/GameData.h"
#include "core/EventManager.h"
#include "core/GUIManager.h"
#include "core/GameManager.h"
#include "core/GameModes.h"
#include "core/Keys.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "match/flow/IngameManager.h"
#include "support/MenuTest.h"
#include "ui/popups/endless/SeasonPopup.h"

namespace game {
namespace {

class SeasonPopupTest : public MenuTest {
protected:
    SeasonPopupTest() {
        Profile().lv = 18;
        Profile().nelh = 35;
    }

    static Ref<SeasonPopup> Popup() { return GUIManager::Instance()->GetCurrentPopup().As<SeasonPopup>(); }
    // Looked up anew on each call, so it follows whichever of the two popups is on top.
    static Ref<Object> Part(std::string_view name) { return Popup()->GetObject().Child("Track/Page")->Child(name); }
    static bool CanClaim() { return Part("BtnClaim")->GetComponent<engine::Button>()->IsInteractable(); }
};

TEST_F(SeasonPopupTest, OpensOnThePageThatTheBestStageHasNotGonePast) {
    // A page spans ten stages and belongs to its last one: 30 is still on page 3, and 31 is on
    // page 4. Stage 120 would fall on page 12 but stops at page 10, the last.
    for (const auto& [best, page] : {std::pair{0, 1}, {30, 3}, {31, 4}, {40, 4}, {120, 10}}) {
        Profile().nelh = best;
        EXPECT_EQ(SeasonPopup::CalculateNextRewardPosition(EndlessDifficulty::NORMAL), page) << best;
    }
    Play("menu; tap BtnEndless; expect Require Reach stage 100; gone BtnNextPage 0");
    Popup()->OnNext();
    Play("expect Require Reach stage 100; tap BtnHeroic; expect HighScore Stage 0; until Page/Locked 0");
    Play("tap BtnPreviousPage; expect Require Reach stage 10; gone BtnPreviousPage 0");
}

TEST_F(SeasonPopupTest, APagePaysOnceAWeekForEachDifficultyInEitherPopup) {
    Profile().helh = 30;
    Play("menu; tap BtnEndless");
    // Called directly, since the locked page's button would not pass a tap on. The handler has to
    // refuse by itself.
    Popup()->OnClaim();
    EXPECT_EQ(Profile().GetTotalGadium(), 0) << "the page is locked";

    Play("tap BtnPreviousPage; tap Page/BtnClaim");
    const int paid = Profile().GetTotalGadium();
    EXPECT_GT(paid, 0);
    Popup()->OnClaim();
    EXPECT_EQ(Profile().GetTotalGadium(), paid);

    // The other popup shows the same page 3. That the lock is gone tells a claimed page from one
    // not yet reached, as both refuse a claim.
    Play("back; tap BtnBossMode; tap BtnPreviousPage; gone Page/Locked 0");
    EXPECT_FALSE(CanClaim());
    Play("tap BtnHeroic; expect Require Reach stage 30");
    EXPECT_TRUE(CanClaim());
    // 168 hours are the seven days after which a page pays again.
    Play("away 168; tap BtnNormal; tap BtnPreviousPage");
    EXPECT_TRUE(CanClaim());
}

TEST_F(SeasonPopupTest, ItsCountdownEndsAsThePagesOpenAgain) {
    // "01D:02H:03M:04S"
    const auto left = [] {
        int days = 0, hours = 0, minutes = 0, seconds = 0;
        const std::string text = Profile().GetTimeToEndSeason();
        EXPECT_EQ(std::sscanf(text.c_str(), "%dD:%dH:%dM:%dS", &days, &hours, &minutes, &seconds), 4) << text;
        // For the sample above: 1 day and 2 hours make 26 hours, then 1563 minutes, then 93784
        // seconds.
        return ((days * 24 + hours) * 60 + minutes) * 60 + seconds;
    };
    const auto refresh = [this] { Play("tap BtnNextPage; tap BtnPreviousPage"); };
    Play("menu; tap BtnEndless; tap BtnPreviousPage; tap Page/BtnClaim");
    EXPECT_FALSE(CanClaim());

    // Stops about four seconds before the end. With 93784 seconds left, the player is away for
    // 93780 / 3600 = 26.05 hours.
    Play(fmt::format("away {}", (left() - 4) / 3600.0));
    refresh();
    EXPECT_FALSE(CanClaim()) << "claimed again before the countdown ran out";
    // Makes sure that the wait of 3 below really passes the end of the countdown.
    EXPECT_LE(left(), 3);
    Play("wait 3");
    refresh();
    EXPECT_TRUE(CanClaim()) << "the countdown ran out, and the page stays claimed";
    EXPECT_GT(left(), 6 * 86400);
}

TEST_F(SeasonPopupTest, PagingFastShowsOnlyTheLastPage) {
    Play("menu; tap BtnEndless");
    // Nothing is awaited between the calls, so pages 5 and 6 are passed at once on the way from 4
    // to 7. Their tiles must not remain among those of page 7.
    for (int i = 0; i < 3; ++i) Popup()->OnNext();
    Play("expect Require Reach stage 70");
    EXPECT_EQ(Part("Tiles")->Children().size(),
              GameData::Instance()->GetEndlessItemPackage(EndlessDifficulty::NORMAL, 7)->size());
}

TEST_F(SeasonPopupTest, NoMatchStartsFromADoubleTapOnTheMapOrWithoutEnergy) {
    Play("menu; tap BtnEndless; back; tap BtnBossMode");
    EventManager::TriggerEvent(Keys::DoubleClickEnter);
    Profile().ConsumeEnergy(Profile().GetCurrentEnergy() - 9);
    Play("tap BtnPlay; until PopupOutOfEnergy 0; until PopupBossMode 0");
    EXPECT_EQ(GameManager::Instance()->m_CurrentSceneName, Keys::Scene_MainMenu);
}

TEST_F(SeasonPopupTest, TheArrowsStartFromTheSelectedBossAndReachEveryRoom) {
    const int bosses = static_cast<int>(engine::Templates::List("BossMode/Data").size());
    Profile().sltb = 1;
    Play(
        "menu; tap BtnBossMode; expect BossName Boss 2; tap BtnPreviousBoss; tap BtnPreviousBoss; expect BossName Boss "
        "1");
    EXPECT_EQ(Profile().sltb, 0);
    // Starts at index 0, where bosses - 1 taps reach the last boss. The two extra ones show that
    // the arrow stops there and does not wrap around.
    for (int i = 0; i <= bosses; ++i) Play("tap BtnNextBoss");
    EXPECT_EQ(Profile().sltb, bosses - 1);
    Play(fmt::format("until Bosses/Boss{} 0; gone Bosses/Boss1 0", bosses));
}

TEST_F(SeasonPopupTest, AfterABossItOpensOverTheMatchAndLeadsOnOrHome) {
    const auto playAndWin = [this] {
        Play("tap BtnPlay; until PopupLoading 0; gone PopupLoading; until PanelIngame");
        IngameManager::Instance()->WinLevel();
        Play("until BtnNext 20; wait 2; tap BtnNext");
        if (IsShown("BtnSkip")) Play("tap BtnSkip");
        Play("until PopupBossMode 2");
    };
    Play("menu; tap BtnBossMode");
    playAndWin();
    Play(
        "tap BtnPreviousPage; tap Page/BtnClaim; tap BtnHeroes; tap Heroes/Larz; tap BtnHeroes; tap BtnMilestones; "
        "back");
    EXPECT_TRUE(Profile().IsClaimedEndlessReward(EndlessDifficulty::NORMAL, 3));
    Play("tap BtnNextBoss");
    playAndWin();
    // Boss 2 was picked in the popup over the first match, so the choice has to survive the second
    // one.
    Play("expect BossName Boss 2; back; until MainMenu");
}

}  // namespace
}  // namespace game
