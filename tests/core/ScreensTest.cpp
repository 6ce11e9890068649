/*
 * Opens, covers, slides and closes popups on the main canvas and checks which one is current,
 * which are visible and how long the input is held. Much of it turns on who opened a popup: one
 * opened within a ForThePlayer scope holds the input while it fades, one that opens by itself
 * holds it for a while longer. The fixture makes two popups, a and b, and the tests stack them
 * through GUIManager, stepping time between the calls. The last tests cover what else appears on
 * the canvas, such as banners, tutorial hints, labels, bars and notices.
 */
#include "config/GameData.h"
#include "core/EventManager.h"
#include "core/GUIManager.h"
#include "core/GameManager.h"
#include "core/OpenPopup.h"
#include "core/PopupLoading.h"
#include "core/PopupMessage.h"
#include "core/PopupTutorial.h"
#include "core/TutorialType.h"
#include "core/UIID.h"
#include "core/UIProgressBar.h"
#include "engine/base/Content.h"
#include "engine/input/ForThePlayer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "profile/Achievement.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Somewhat longer than UICanvas::kFadeTime, so that a fade has surely ended after it. Tests that
// measure exact times must allow for the difference.
constexpr float kFade = 0.25f;

struct ScreensTest : GameTest {
    Ref<Object> OnCanvas(std::string json) { return Make(std::move(json), gui->GetMainCanvas()); }

    // Doubled braces are literal ones for fmt, so "PopupLevel" gives {"components": {"PopupLevel":
    // {}}}. The popup is then fetched by its base type, so any UICanvas type will do.
    Ref<UICanvas> MakePopup(std::string_view type) {
        return OnCanvas(fmt::format(R"({{"components": {{"{}": {{}}}}}})", type))->GetComponent<UICanvas>();
    }

    /// As the player's tap opens it.
    void Tap(Ref<UICanvas> popup, bool isClosePrevious = false) {
        // The mark lasts as long as this variable, so it has to be alive while ShowUIPopup runs;
        // without it the popup would count as one that opened by itself.
        const engine::ForThePlayer tap;
        gui->ShowUIPopup(popup, isClosePrevious);
    }

    // Must stay declared before a and b, whose initialisers already use it through OnCanvas.
    Ref<GUIManager> gui = GUIManager::Instance();
    Ref<UICanvas> a = MakePopup("PopupLevel"), b = MakePopup("PopupMission");
};

TEST_F(ScreensTest, FindsSceneScreensAndMakesTemplateOnesOnce) {
    EXPECT_EQ(gui->GetUICanvasByID(UIID::POPUP_LEVEL), a);
    // There is neither such a screen in the scene nor a template to make one from, so the answer
    // is null.
    EXPECT_FALSE(gui->GetUICanvasByID(UIID::POPUP_SHOP));
    const auto message = gui->GetUICanvasByID(UIID::POPUP_MESSAGE);
    EXPECT_FALSE(message->IsActive());
    EXPECT_EQ(gui->GetUICanvasByID(UIID::POPUP_MESSAGE), message);
}

TEST_F(ScreensTest, EveryTemplateScreenIsKeptUnderTheIdThatItIsAskedFor) {
    for (const auto& entry : engine::EnumEntries<UIID>()) {
        const auto id = static_cast<UIID>(entry.value);
        // An id without a template has nothing to make a screen from.
        if (id == UIID::POPUP_TUTORIAL || !GUIManager::GetPrefab(id)) continue;
        SCOPED_TRACE(entry.name);
        const auto screen = gui->GetUICanvasByID(id);
        ASSERT_TRUE(screen);
        // A screen with another id than the one asked for would not be found the next time, and
        // each call would make one more copy.
        EXPECT_EQ(screen->ID(), id);
        EXPECT_EQ(gui->GetUICanvasByID(id), screen) << "made again";
    }
}

TEST_F(ScreensTest, AReplacedPopupComesBackUnlessItRemovesItself) {
    for (const bool removesItself : {false, true}) {
        // The second round starts with a still open, because the first one brought it back.
        a->IsAutoRemove = removesItself;
        Tap(a);
        Tap(b, true);
        RunFor(kFade);
        EXPECT_FALSE(a->IsActive());
        PressBack();
        RunFor(kFade);
        EXPECT_FALSE(b->IsActive());
        EXPECT_EQ(a->IsActive(), !removesItself);
    }
}

TEST_F(ScreensTest, TheNewestPopupIsDrawnOnTopAndAReopenedOneKeepsItsPlace) {
    gui->ShowUIPopup(b, false);
    gui->ShowUIPopup(a, false);
    gui->ShowUIPopup(b, false);
    // Opening b for the second time neither adds it again nor raises it: the list stays b, a and a
    // is still drawn above.
    EXPECT_THAT(gui->CurrentOpenedPopup(), ElementsAre(b, a));
    EXPECT_GT(a->GetObject().SiblingIndex(), b->GetObject().SiblingIndex());

    gui->HideAllUIPopup();
    EXPECT_FALSE(a->IsActive() || b->IsActive() || gui->GetCurrentPopup());
}

TEST_F(ScreensTest, ClosesOnceForEachOpeningEvenWhilePaused) {
    int closes = 0;
    a->m_CloseCallback = [&] { ++closes; };
    // With this off, closing does not step back to an earlier popup, which is why a is still the
    // current one at the end although it is no longer active.
    a->IsOpenPrevious = false;
    // The pause stops scaled time, so the fades can only end if they run on unscaled time.
    GameManager::Instance()->PauseGame();
    gui->ShowUIPopup(a, false);
    RunFor(kFade);
    PressBack();
    // The back key and this call both ask for the same closing, and the callback may run only once
    // for the two.
    a->OnClose();
    RunFor(kFade);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(a->IsActive());
    EXPECT_EQ(gui->GetCurrentPopup(), a);
}

TEST_F(ScreensTest, NothingTakesInputWhileAScreenFadesAndWhatOpensUnderTheLoadingPopupFadesInAfterIt) {
    const auto alpha = [](const Ref<UICanvas>& screen) {
        return screen->GetComponent<engine::CanvasGroup>()->GetColor().a;
    };
    Tap(a);
    PressBack();
    EXPECT_TRUE(gui->IsInputHeld());
    EXPECT_FALSE(a->IsClosing) << "the back key came before the popup was in";
    RunFor(kFade);
    EXPECT_FALSE(gui->IsInputHeld());
    a->OnClose();
    Tick();
    EXPECT_TRUE(gui->IsInputHeld()) << "it fades out";
    RunFor(kFade);
    EXPECT_FALSE(gui->IsInputHeld());

    Tap(gui->GetPopupLoading());
    RunFor(kFade);
    Tap(b);
    // Far longer than a fade, yet b stays at alpha 0: its fade waits until the loading popup has
    // gone.
    RunFor(1);
    EXPECT_EQ(alpha(b), 0);
    EXPECT_TRUE(gui->IsInputHeld());
    gui->HideLoading();
    RunFor(kFade);
    EXPECT_FALSE(gui->GetPopupLoading()->IsActive());
    EXPECT_LT(alpha(b), 1) << "the player could not see it until now";
    RunFor(kFade);
    EXPECT_EQ(alpha(b), 1);
    // The tap that opened b no longer counts, since no tap uncovered it, so the longer hold
    // applies.
    EXPECT_TRUE(gui->IsInputHeld()) << "it came back by itself as the cover went";
    RunFor(UICanvas::kUnpromptedHoldTime);
    EXPECT_FALSE(gui->IsInputHeld());

    gui->ShowUIPopup(a, false);
    gui->HideUIPopupImmediate(a);
    EXPECT_FALSE(gui->IsInputHeld()) << "a popup put away at once holds nothing, even one that opened by itself";

    GameManager::Instance()->ChangeToStartMenu();
    EXPECT_TRUE(gui->IsInputHeld()) << "a change to the title has no loading popup, and the old scene stays in sight";
    ASSERT_TRUE(RunUntilScene("StartMenu"));
}

TEST_F(ScreensTest, WhatOpensByItselfTakesNoInputUntilHalfASecondAfterItHasFadedIn) {
    const double hold = UICanvas::kFadeTime + UICanvas::kUnpromptedHoldTime;
    // Seconds until the input is let go.
    const auto heldFor = [&] {
        // Gives up after two seconds, so a hold that never ends fails an expectation instead of
        // hanging the test. The time is unscaled, so a pause would not distort it.
        const double start = Time::UnscaledNow();
        while (gui->IsInputHeld() && Time::UnscaledNow() - start < 2) Tick();
        return Time::UnscaledNow() - start;
    };

    gui->ShowUIPopup(a, false);
    EXPECT_TRUE(a->IsUnprompted());
    // Stops halfway through the hold that follows the fade.
    RunFor(UICanvas::kFadeTime + UICanvas::kUnpromptedHoldTime / 2);
    PressBack();
    EXPECT_FALSE(a->IsClosing) << "the back key came while it had been in for a moment only";
    // Half of the hold is left, less the one tick that PressBack took: with a hold of half a
    // second that is 0.25 - 0.017 = 0.233 seconds.
    EXPECT_NEAR(heldFor(), hold - UICanvas::kFadeTime - UICanvas::kUnpromptedHoldTime / 2 - 1.0 / 60, 0.02);
    PressBack();
    EXPECT_TRUE(a->IsClosing) << "the hold is over";
    RunFor(kFade);

    gui->ShowUIPopup(a, false);
    EXPECT_NEAR(heldFor(), hold, 0.02);
    Tap(a);
    EXPECT_FALSE(a->IsUnprompted());
    EXPECT_NEAR(heldFor(), UICanvas::kFadeTime, 0.02) << "the player's own popup keeps the fade's hold alone";
    // As the popup on top closes by itself, the one below comes back by itself, and is held again.
    gui->ShowUIPopup(b, false);
    // Called only to wait until b lets the input go; the result is not needed.
    heldFor();
    b->OnClose();
    EXPECT_TRUE(a->IsUnprompted());
    EXPECT_GT(heldFor(), hold);

    // A squeezed button's action comes a tick after the tap, and is still the tap's.
    const auto button = OnCanvas(R"({"button": {}})")->GetComponent<engine::Button>();
    GUIManager::AddClickEvent2(button, [&] { gui->ShowUIPopup(b, false); });
    {
        const engine::ForThePlayer tap;
        button->Click();
    }
    // The ForThePlayer scope has already ended here and b is not open yet, so the button must
    // remember for its delayed action that a player tapped it.
    EXPECT_FALSE(b->IsActive());
    Tick(3);
    EXPECT_TRUE(b->IsActive());
    EXPECT_FALSE(b->IsUnprompted());
    EXPECT_LT(heldFor(), hold);

    // Neither is a hint, though the player's tap on a tab brought it, nor a reward panel after a video.
    const auto target = OnCanvas(R"({"button": {}, "components": {"TutorialElement": {"m_TutorialID": "Battle"}}})");
    Ref<PopupTutorial> hint;
    {
        const engine::ForThePlayer tap;
        hint = gui->ShowTutorialPanel();
        hint->Setup(target);
    }
    EXPECT_TRUE(hint->IsUnprompted());
    // There is no fade to add, so the hold time stands alone.
    EXPECT_NEAR(heldFor(), UICanvas::kUnpromptedHoldTime, 0.02) << "it comes in at once";
    EXPECT_TRUE(hint);
    const auto panel = OnCanvas("{}");
    // The panel is a bare object without a UICanvas, and still holds the input until its time is
    // up or it is switched off.
    UICanvas::ComeInAtOnce(*panel);
    EXPECT_TRUE(gui->IsInputHeld());
    panel->SetActive(false);
    EXPECT_FALSE(gui->IsInputHeld()) << "a screen that has gone holds nothing";
}

TEST_F(ScreensTest, WhatOpenedByItselfUnderAnotherAtOnceComesBackByItselfThoughThePlayerUncoversIt) {
    const auto heldFor = [&] {
        const double start = Time::UnscaledNow();
        while (gui->IsInputHeld() && Time::UnscaledNow() - start < 2) Tick();
        return Time::UnscaledNow() - start;
    };
    // The player closes b here, so what comes back below would count as prompted if only the
    // closing mattered.
    const auto closeOver = [&] {
        const engine::ForThePlayer tap;
        b->OnClose();
    };
    for (const bool isSeen : {false, true}) {
        gui->ShowUIPopup(a, false);
        // Waiting out the hold is what makes a count as seen; otherwise b covers it before a
        // single frame has passed.
        if (isSeen) heldFor();
        gui->ShowUIPopup(b, false);
        heldFor();
        closeOver();
        EXPECT_EQ(a->IsUnprompted(), !isSeen);
        EXPECT_NEAR(heldFor(), isSeen ? UICanvas::kFadeTime : UICanvas::kFadeTime + UICanvas::kUnpromptedHoldTime, 0.02)
            << (isSeen ? "the player had seen it" : "the player has not seen it yet");
        // Puts a away, so that the next round opens it afresh.
        gui->HideUIPopupImmediate(a);
    }
}

TEST_F(ScreensTest, AHintThatComesUnderTheLoadingPopupIsHeldUntilHalfASecondAfterThatHasGone) {
    Tap(gui->GetPopupLoading());
    RunFor(kFade);
    const auto target = OnCanvas(R"({"button": {}, "components": {"TutorialElement": {"m_TutorialID": "Battle"}}})");
    gui->ShowTutorialPanel()->Setup(target);
    // As long as the whole hold, to show that time spent under the loading popup does not use it
    // up.
    RunFor(UICanvas::kUnpromptedHoldTime);
    gui->HideLoading();
    RunFor(kFade);
    ASSERT_FALSE(gui->GetPopupLoading()->IsActive());
    EXPECT_TRUE(gui->IsInputHeld()) << "the player could not see the hint until now";
    // The loading popup was gone after kFadeTime, so kFade - kFadeTime of the hold has already
    // passed. This stops two ticks before the end, and the three ticks after it go one past the
    // end.
    RunFor(UICanvas::kUnpromptedHoldTime - (kFade - UICanvas::kFadeTime) - 2.0 / 60);
    EXPECT_TRUE(gui->IsInputHeld());
    RunFor(3.0 / 60);
    EXPECT_FALSE(gui->IsInputHeld());
}

TEST_F(ScreensTest, ASlideHoldsTheBackKeyUntilItEndsOrIsCutOff) {
    gui->ShowUIPopup(a, false);
    // Here b slides in and a slides out to the left; at the end a is switched off at -1440, b
    // stands at 0, and neither is on the list of opened popups.
    gui->SwitchPopup(b, a, true);
    PressBack();
    EXPECT_FALSE(a->IsClosing);
    RunFor(0.45f + kFade);
    EXPECT_FALSE(gui->IsHoldBackkey || a->IsActive());
    EXPECT_THAT(gui->CurrentOpenedPopup(), IsEmpty());
    EXPECT_EQ(a->GetRectTransform()->OffsetMin().x, -1440);
    EXPECT_EQ(b->GetRectTransform()->OffsetMin().x, 0);

    b->MoveCenterToRight();
    Tick(3);
    // Cuts the slide off after three ticks. The back key must be freed here too, because the slide
    // will not reach the end that normally frees it.
    gui->HideUIPopupImmediate(b);
    EXPECT_FALSE(gui->IsHoldBackkey);
}

TEST_F(ScreensTest, AnOpenedPopupIsSetUpBeforeItShowsAndMayHideTheOneBelow) {
    for (const Previous previous : {Previous::Stays, Previous::Hides}) {
        gui->ShowUIPopup(a, false);
        int preparations = 0;
        // The preparation runs before the popup is active and before it joins the list, so a is
        // still the current one inside it.
        const auto message = OpenPopup<PopupMessage>(UIID::POPUP_MESSAGE, previous, [&](PopupMessage& popup) {
            EXPECT_FALSE(popup.IsActive());
            EXPECT_EQ(gui->GetCurrentPopup(), a);
            ++preparations;
        });
        RunFor(kFade);
        EXPECT_EQ(preparations, 1);
        EXPECT_EQ(gui->GetCurrentPopup(), message);
        EXPECT_EQ(a->IsActive(), previous == Previous::Stays);
        gui->HideAllUIPopup();
    }

    gui->ShowUIPopup(a, false);
    bool prepared = false;
    // No screen exists for this id, so the result is null, the preparation is not run and a must
    // not be hidden.
    EXPECT_FALSE(OpenPopup<UICanvas>(UIID::POPUP_SHOP, Previous::Hides, [&](UICanvas&) { prepared = true; }));
    RunFor(kFade);
    EXPECT_FALSE(prepared);
    EXPECT_TRUE(a->IsActive()) << "nothing opened, so nothing is hidden";
    EXPECT_EQ(gui->GetCurrentPopup(), a);
}

TEST_F(ScreensTest, AMessageIsAnsweredOnceAndMayOpenAnother) {
    int spent = 0;
    gui->ShowConfirmConsumeGem([&] { ++spent; });
    const auto message = gui->GetCurrentPopup().As<PopupMessage>();
    EXPECT_TRUE(Object::Find("Yes") && Object::Find("Cancel") && !Object::Find("OK"));
    message->OnYes();
    // The second answer comes before the popup has faded out and must not spend again.
    message->OnYes();
    EXPECT_EQ(spent, 1);

    // The answer to the first message opens the second in the same popup object while that is
    // closing. The closing must not hide it afterwards, nor leave it at a smaller scale.
    gui->ShowErrorNetworkVideoMessage([&] { gui->ShowMessage(PopupMessageType::OK, "Second", ""); });
    RunFor(kFade);
    message->OnOk();
    RunFor(1);
    EXPECT_TRUE(message->IsActive());
    EXPECT_EQ(message->GetObject().LocalScale(), engine::kOne);
}

TEST_F(ScreensTest, BannersFollowOneAnotherNewestFirst) {
    const auto game = GameManager::Instance();
    const auto list = ProfileManager::MyProfile().GetAchievementList();
    // The first banner shows at once because nothing else is waiting. When it ends, list[2] is the
    // newest and goes before list[1], so the waiting list shrinks from 1, 2 to 1 alone.
    for (int i = 0; i < 3; ++i) game->AddCompletedAchievement(list.at(i));
    RunFor(5.1f);
    EXPECT_THAT(game->GetCompletedAchievement(), ElementsAre(list[1], list[2]));
    RunFor(5.1f);
    EXPECT_THAT(game->GetCompletedAchievement(), ElementsAre(list[1]));

    game->AddCompletedAchievement(list[0]);
    // Destroys the banner halfway, before it could release the lock by ending normally.
    engine::Scenes::Load("InitScene");
    EXPECT_FALSE(gui->IsLockedNotify()) << "a banner that dies with its scene must not block later ones";
}

TEST_F(ScreensTest, TheUpgradeHintReturnsUntilTheThirdUpgrade) {
    const auto target = OnCanvas(R"({"button": {},
        "components": {"TutorialElement": {"m_TutorialID": "InventoryUpgrade"}}})");
    PlayerProfile& profile = ProfileManager::MyProfile();
    gui->ShowUIPopup(a, false);
    RunFor(kFade);
    for (const int upgrades : {2, 3}) {
        profile.ugrd = upgrades;
        gui->ShowTutorialPanel()->Setup(target);
        // The hint is on top and takes the back key, so the popup below it must stay open.
        PressBack();
        EXPECT_FALSE(a->IsClosing);

        target->GetComponent<engine::Button>()->Click();
        Tick();
        // After two upgrades the hint goes away but is not marked as passed, so it can return; the
        // third upgrade marks it.
        EXPECT_EQ(profile.IsTutorialPassed(TutorialType::InventoryUpgrade), upgrades == 3);
        EXPECT_FALSE(GameManager::Instance()->GetTutorialMode() || Object::Find("Pointer"));
    }
}

TEST_F(ScreensTest, ALabelFollowsTheLanguage) {
    const auto label = OnCanvas(R"({"text": {}, "components": {"UIGameText": {"id": 125, "IsUppercase": true}}})")
                           ->GetComponent<engine::Text>();
    EXPECT_EQ(label->GetText(), "YES");
    // The new text has to be in place before LoadGameText reads it. The label that already exists
    // then changes by itself, and its upper case applies to Cyrillic too.
    engine::Content::Put("texts/RU.json", R"([{"ID": 125, "Text": "Да"}])");
    GameData::Instance()->LoadGameText(LANGUAGE_ID::RU);
    EXPECT_EQ(label->GetText(), "ДА");
}

TEST_F(ScreensTest, ABarGlidesToAtMostFullAndThenCallsBack) {
    const auto bar = OnCanvas(R"({"base": "UI/Widgets/ProgressBar"})")->GetComponent<UIProgressBar>();
    const auto width = [&](const char* part) {
        return bar->GetObject().Descendant(part)->GetComponent<engine::RectTransform>()->Size().x;
    };
    bool isDone = false;
    // One and a half times full: the glide takes between 0.1 and 0.3 seconds and ends with the
    // fill as wide as the track, no wider.
    bar->SetProgress(1.5f, [&] { isDone = true; });
    RunFor(0.1f);
    EXPECT_FALSE(isDone);
    EXPECT_GT(width("Fill"), 0);
    RunFor(0.2f);
    EXPECT_TRUE(isDone);
    EXPECT_FLOAT_EQ(width("Fill"), width("Track"));
}

TEST_F(ScreensTest, OneMailNoticeForEachVisitToTheMailbox) {
    const auto notice = OnCanvas(R"({"components": {"UINotificationManager": {"m_MailObject": "#Notice"}},
        "children": {"Notice": {"active": false}}})")
                            ->Child("Notice");
    Tick();
    // Allows a single notice: the first event uses it up, so the second one shows nothing.
    GameManager::Instance()->IsNeedShowMailNotify = true;
    for (const bool isShown : {true, false}) {
        EventManager::TriggerEvent(Keys::OnMailReceived);
        EXPECT_EQ(notice->IsActive(), isShown);
        // Long enough for the notice to disappear, or the second round would still find the first
        // one active.
        RunFor(4.1f);
    }
}

}  // namespace
}  // namespace game
