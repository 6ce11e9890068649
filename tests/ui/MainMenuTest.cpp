/*
 * Drives the main menu through its tabs, currency bar, hero preview, dashboard, announcements and
 * hints. Most tests write the profile or the stored preferences and then play "menu", since
 * several checks run when the menu opens; others change the profile under an open menu to see it
 * follow. Page changes are checked both by the controller's page number and by the panel standing
 * at x 0. The last tests cover shared widgets, namely the tool tip and the snapping scroll view.
 */
#include "config/GameData.h"
#include "core/EventManager.h"
#include "core/GUIManager.h"
#include "core/GameManager.h"
#include "core/TutorialType.h"
#include "engine/base/Random.h"
#include "engine/render/Screen.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "playtest/Nodes.h"
#include "profile/TutorialManager.h"
#include "support/MenuTest.h"
#include "ui/menus/main/MenuController.h"
#include "ui/menus/main/PanelDashboard.h"
#include "ui/menus/main/ScrollRectEx.h"
#include "ui/menus/widgets/ScrollSnapRect.h"

namespace game {
namespace {

using engine::Prefs;

class MainMenuTest : public MenuTest {
protected:
    static int Page() { return MenuController::Instance()->m_CurrentPageMenu; }
    static float XOf(std::string_view name) { return Object::Find(name)->Position().x; }
    static Vec2 SizeOf(std::string_view name) { return engine::RectTransform::Of(*Object::Find(name)).Size(); }
};

TEST_F(MainMenuTest, TabsSwipesAndEventsTurnThePages) {
    Play("menu");
    EXPECT_NEAR(XOf("PanelDashboard"), 0, 0.01);
    // The tab of the open page is wider than the others, 240 against 180.
    EXPECT_EQ(SizeOf("TabBattle"), Vec2(240, 182.8f));
    EXPECT_EQ(SizeOf("TabShop"), Vec2(180, 182.8f));

    Play("drag World1 -35 0");
    EXPECT_EQ(Page(), kDashboardPage) << "too short a swipe";
    Play("drag World1 -400 0");
    EXPECT_EQ(Page(), kInventoryPage);
    EXPECT_NEAR(XOf("PanelInventory"), 0, 0.01);
    EXPECT_EQ(Object::FindComponent<PanelDashboard>()->tabState, TabState::InActive);

    // Dragging right on the quest page has nowhere to go, as it is the leftmost; the strip must
    // settle back at 0.
    Play("tap TabQuests; drag PanelQuest 400 0");
    EXPECT_EQ(Page(), kQuestPage);
    EXPECT_NEAR(XOf("PanelQuest"), 0, 0.01);

    // The gem button inside the box popup has to close the popup as well as turn to the shop, or
    // the popup would cover the page.
    Play("tap TabBattle; tap BtnBox; tap BtnGem");
    EXPECT_EQ(Page(), kShopPage);
    EXPECT_FALSE(IsShown("PopupBox"));
}

TEST_F(MainMenuTest, ASwipeThatIsCutOffLiftsTheBlocker) {
    Play("menu");
    const auto strip = Object::FindComponent<ScrollRectEx>();
    // Begins the drag by a direct call, so no release ever follows; switching the strip off is
    // then the one thing that can lift the blocker.
    strip->WhenDragBegan({.delta = {30, 0}});
    EXPECT_TRUE(IsShown("SwipeBlocker"));
    strip->SetActive(false);
    EXPECT_FALSE(IsShown("SwipeBlocker"));
}

TEST_F(MainMenuTest, TheCurrencyBarFollowsTheProfile) {
    Play("menu; expect BtnEnergy 100/100; gone BtnEnergy/Countdown 0");
    // Adds the difference to reach an exact amount through the profile's own methods, whatever it
    // held before.
    Profile().AddGold(BigNumber(9999) - Profile().GetGold());
    Profile().AddGem(7 - Profile().GetGem());
    // The countdown appears once energy is below full, which the step from 100 to 99 is enough to
    // cause.
    Profile().ConsumeEnergy(1);
    Play("expect BtnGold 9999; expect BtnGem 7; expect BtnEnergy 99/100; until BtnEnergy/Countdown 0");
}

TEST_F(MainMenuTest, ADragAcrossTheHeroPreviewTurnsTheHero) {
    Play("menu; tap TabInventory; tap BtnChangeHero");
    const auto yaw = [] { return engine::ToEuler(Object::Find("HeroRoot")->Rotation()).y; };
    const float before = yaw();
    Play("drag Raycast 300 0");
    // Brings the turn into the range from -180 up to 180, so crossing zero does not look like
    // nearly a full circle: from 10 to 350 gives 880, then 160, then -20. Adding 540 keeps the
    // value positive for fmod.
    const float turn = std::fmod(yaw() - before + 540, 360) - 180;
    EXPECT_LT(turn, -5) << "a drag to the right turns him by a negative angle";
}

TEST_F(MainMenuTest, TheDashboardGatesItsModesAndCountsItsChecks) {
    Profile().lv = 4;
    Play("menu; tap BtnEndless; expect PopupMessage Pass level 15 to unlock");
    EXPECT_EQ(Prefs::GetInt("ShowPopupInMenu"), 0);

    // Level 15 opens Endless but is one short for the boss mode, so both sides of a gate are seen
    // in one visit.
    Profile().lv = 15;
    Play("menu; tap BtnBossMode; expect PopupMessage Pass level 16 to unlock");
    EXPECT_FALSE(IsShown("EndlessLock"));
    EXPECT_EQ(Prefs::GetInt("ShowPopupInMenu"), 1);
}

TEST_F(MainMenuTest, ADueSaleOpensAtEveryFourthVisit) {
    Profile().lv = 5;
    Profile().STID = "starterpack1";
    // Visits 0 and 4 show the sale and the three between do not, which also proves that the count
    // goes on after the first showing.
    for (int visit = 0; visit <= 4; ++visit) {
        Play("menu");
        EXPECT_EQ(IsShown("PopupStarterPack"), visit % 4 == 0) << visit;
    }
}

TEST_F(MainMenuTest, ANewWorldIsAnnouncedOnceAndNeverAfterTheLast) {
    Profile().lv = 19;
    Play("menu");
    Profile().lv = 20;
    // The flag asks the next menu to announce a world; it is set by hand because no match is
    // played here.
    Prefs::SetInt(Keys::key_first_pass_world, 1);
    // The second menu in this script must stay quiet, as the announcement used up the flag.
    Play("menu; expect NewName Lava World; tap BtnContinue; expect WorldLevel Level 20/40; menu");
    EXPECT_EQ(Profile().wld, 2);
    EXPECT_FALSE(IsShown("PopupSelectWorld"));

    Prefs::SetInt(Keys::key_first_pass_world, 1);
    // The profile already stands in world 2, so the repeated announcement must not move it on to
    // world 3.
    Play("restart; menu; expect NewName Lava World");
    EXPECT_EQ(Profile().wld, 2) << "the game was shut before the menu could announce it";

    // World 5 has no successor: nothing is announced and the flag stays set.
    Profile().wld = 5;
    Prefs::SetInt(Keys::key_first_pass_world, 1);
    Play("menu; expect WorldName Ice River");
    EXPECT_FALSE(IsShown("PopupSelectWorld"));
    EXPECT_EQ(Prefs::GetInt(Keys::key_first_pass_world), 1);
}

TEST_F(MainMenuTest, AHintThatFollowsAnotherAtOnceKeepsTheTutorialModeOn) {
    Profile().lv = 1;
    std::erase(Profile().tut, TutorialType::DashBoard);
    std::erase(Profile().tut, TutorialType::Battle);
    // Away from the dashboard, so tapping the battle tab is what completes the first hint and
    // brings up the second.
    Play("menu; tap TabShop");
    TutorialManager::Instance()->TryTriggerTutorial(TutorialType::DashBoard);
    Play("wait 0; tap TabBattle; until BtnBattle/Pointer 0");
    // The end of the first hint must not switch off the mode that the second has just switched on.
    EXPECT_TRUE(GameManager::Instance()->GetTutorialMode());
    Play("tap BtnBattle");
    EXPECT_FALSE(GameManager::Instance()->GetTutorialMode());
}

TEST_F(MainMenuTest, TheHeroFidgetsWithoutDrawingFromTheGamesChances) {
    Play("menu");
    // Made after the menu has opened, so draws during its opening are not counted, and kept in
    // scope for the whole wait.
    const engine::ScriptedRandom draws;
    m_Game.Wait(25);
    EXPECT_TRUE(draws.Draws().empty());
}

TEST_F(MainMenuTest, TheOnlineRewardsSpeakThePlayersLanguageAndFollowAChangeOfIt) {
    const auto shownTime = [] {
        const auto nodes = playtest::FindNodes("OnlineRewards/Frame/Body/Online");
        // An empty text when the panel is missing or doubled makes the checks below fail instead
        // of reading the wrong node.
        return nodes.size() == 1 ? nodes[0]->GetComponent<engine::Text>()->GetText() : "";
    };
    Play("menu; tap BtnOnline; wait 0; expect OnlineRewards/Frame/Ribbon ONLINE REWARD");
    // Compares the start alone, since the remaining digits run on with the clock.
    EXPECT_TRUE(shownTime().starts_with("Online Time: 00:0")) << shownTime();
    // The language changes while the panel is open, so its texts must be renewed in place.
    GameData::Instance()->LoadGameText(LANGUAGE_ID::GR);
    Play("wait 0; expect OnlineRewards/Frame/Ribbon ONLINE-BELOHNUNG");
    EXPECT_TRUE(shownTime().starts_with("Online-Zeit: 00:0")) << shownTime();
}

TEST_F(MainMenuTest, AToolTipStaysOnTheScreen) {
    const engine::Rect screen = engine::Use<engine::Screen>().CanvasArea();
    // Asks for the tip at the very corner; it has to shift inwards until its own corner meets the
    // screen's.
    GUIManager::Instance()->ShowToast(Vec3(screen.max, 0));
    const engine::Rect tip = engine::RectTransform::Of(*Object::Find("ToolTip")).WorldArea();
    EXPECT_LT(engine::Distance(tip.max, screen.max), 0.001f);
}

TEST_F(MainMenuTest, ASnappingViewComesToRestOnAPage) {
    engine::Content::Put("templates/Snap.json", R"({ "rect": { "size": [750, 300] }, "canvas": { "order": 900 },
        "scroll": { "horizontal": true, "edges": "Free" }, "components": { "ScrollSnapRect": {} }, "children": {
          "Strip": { "rect": { "size": 300 }, "children": {
            "A": { "rect": { "size": 200 }, "image": {} }, "B": { "base": "#A" }, "C": { "base": "#A" } } } } })");
    Play("menu; show Snap");
    // The template is needed just until Snap has been shown, and dropping it keeps it away from
    // later tests.
    engine::Content::DropOverlays();
    const auto view = Object::FindComponent<ScrollSnapRect>();
    view->Setup();
    auto& strip = engine::RectTransform::Of(*Object::Find("Strip"));
    // Neighbouring pages rest 250 apart: A at -375, B at -625 and C at -875.
    EXPECT_EQ(strip.AnchoredPosition(), Vec2(-375, 0));

    Play("drag Snap -200 0; wait 1");
    EXPECT_EQ(strip.AnchoredPosition(), Vec2(-625, 0));
    // There are three pages, so the request for 7 stops at the last one, and B, no longer current,
    // shrinks to half size.
    view->LerpToPage(7);
    Play("wait 1");
    EXPECT_EQ(strip.AnchoredPosition(), Vec2(-875, 0));
    EXPECT_NEAR(Object::Find("B")->LocalScale().x, 0.5f, 0.001f);
}

}  // namespace
}  // namespace game
