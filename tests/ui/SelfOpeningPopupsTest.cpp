#include <memory>
#include <ostream>

#include "core/GUIManager.h"
#include "core/GameManager.h"
#include "core/Keys.h"
#include "core/OpenPopup.h"
#include "core/PopupTutorial.h"
#include "core/TutorialType.h"
#include "core/UIID.h"
#include "engine/input/ForThePlayer.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "match/flow/IngameManager.h"
#include "match/hero/Character.h"
#include "playtest/Nodes.h"
#include "profile/TutorialManager.h"
#include "support/ButtonClicks.h"
#include "support/InventoryTest.h"
#include "support/ProfileTest.h"
#include "ui/popups/match/PopupRevive.h"

namespace game {
namespace {

PlayerProfile& Player() { return ProfileManager::MyProfile(); }

/// A popup or panel that the game opens by itself, and the way to it.
struct SelfOpening {
    const char* name;
    void (*prepare)();  ///< Shapes the player, at the title.
    const char* reach;  ///< The script lines to where it opens, each settled.
    const char* open;   ///< Lines run at once after them, for a menu visit or a tap that brings it with a delay.
    /// Run in every tick after `open` until it holds: the screen has opened, by itself or as this opened it as the game
    /// would have.
    bool (*opens)();
    const char* button;  ///< What it offers, spends, buys or claims.
    const char* below;   ///< A button of the screen underneath, or none.
    /// Opens it again by itself; without one, the popup on top is shown again.
    void (*reopen)(playtest::Playtest&) = nullptr;
    bool comesInAtOnce = false;  ///< Without a fade.
    bool (*isUp)() = nullptr;    ///< Whether it is still up, for one that is no popup.
};

void PrintTo(const SelfOpening& screen, std::ostream* out) { *out << screen.name; }

bool IsOnTop(UIID id) {
    const auto top = GUIManager::Instance()->GetCurrentPopup();
    return top && top->ID() == id && top->IsActive();
}
template <UIID id>
bool OnTop() {
    return IsOnTop(id);
}

void Nothing() {}
void BeRich() {
    InventoryTest::SetGold(1'000'000);
    Player().cc = 100'000;
}
/// The dashboard's own offers come from five passed levels on.
void OfferTheDailyGift() { Player().lv = 5, Player().CaDG.clear(); }
void OfferTheStarterPack() { Player().lv = 5, Player().STID = "starterpack1"; }
void OfferTheSpecialOffer() { Player().lv = 5, Player().SID = "gempack4_sale"; }
void OfferBothPacks() { OfferTheStarterPack(), OfferTheSpecialOffer(); }
void ReachANewWorld() {
    Player().lv = 20;
    engine::Prefs::SetInt(Keys::key_first_pass_world, 1);
}

/// With the match stopped, so that the shots still in flight earn nothing while the popup is tapped.
bool EndTheMatch(void (IngameManager::*end)()) {
    IngameManager& match = *IngameManager::Instance();
    if (!match.IsEndGame) {
        Time::SetScale(0);
        (match.*end)();
    }
    return GUIManager::Instance()->GetCurrentPopup();
}
bool LevelIsWon() { return EndTheMatch(&IngameManager::WinLevel); }
bool LevelIsLost() { return EndTheMatch(&IngameManager::LoseLevel); }
bool HeroFalls() {
    const auto hero = IngameManager::Instance()->CurrentCharacter();
    hero->OnDamaged(1e9, {}, {});
    return IsOnTop(UIID::POPUP_REVIVE);
}
/// As a video for the win's box pays out once it has run to its end. The match's time runs on, for the box's reveal,
/// and what was in flight at the win has landed by then.
bool AVideoBoxIsWon() {
    static double wonAt = 0;
    IngameManager& match = *IngameManager::Instance();
    if (!match.IsEndGame) {
        match.WinLevel();
        wonAt = Time::UnscaledNow();
    }
    if (Time::UnscaledNow() - wonAt < 4) return false;
    if (!IsOnTop(UIID::POPUP_BOX)) GameManager::Instance()->OnOpenBoxVideoReward(BoxType::VIDEO);
    return IsOnTop(UIID::POPUP_BOX);
}
/// As the match offers it, with its countdown from the start.
void OfferTheReviveAgain(playtest::Playtest&) { OpenPrepared<PopupRevive>(Previous::Hides, UIID::POPUP_REVIVE); }
/// As a drone's crate is walked into, with the match stopped as above.
bool ADroneIsPickedUp() {
    Time::SetScale(0);
    if (!IsOnTop(UIID::POPUP_SELECT_DRONE)) IngameManager::Instance()->ShowDronePickupPopup();
    return IsOnTop(UIID::POPUP_SELECT_DRONE);
}
/// As the window loses its focus and gets it back.
bool TheGameGoesAside() {
    engine::World::Current().NotifyPaused(true);
    engine::World::Current().NotifyPaused(false);
    return IsOnTop(UIID::POPUP_PAUSE);
}
/// As the profile reports a damaged or vanished store, or a save that failed.
bool TheProfileReports() {
    if (!IsOnTop(UIID::POPUP_MESSAGE)) GUIManager::Instance()->ShowMessage(PopupMessageType::OK, "Notice", "Saved");
    return IsOnTop(UIID::POPUP_MESSAGE);
}

/// As the player's own tap on a button that lies there.
void TapAsThePlayer(std::string_view node) {
    const auto found = playtest::FindNodes(node);
    ASSERT_EQ(found.size(), 1u) << node;
    const engine::ForThePlayer tap;
    found[0]->GetComponent<engine::Button>()->Click();
}
/// The starter pack opens by itself at the menu's visit, with the special offer over it at once, which hides it
/// whole. The player has seen the offer when he puts it away.
void CoverTheStarterPack(playtest::Playtest& game) {
    OpenPopup(UIID::POPUP_STARTERPACK);
    OpenPopup(UIID::POPUP_SPECIAL_OFFER);
    game.Wait(UICanvas::kFadeTime + UICanvas::kUnpromptedHoldTime + 0.1);
}
void CloseTheOfferOverTheStarterPack(playtest::Playtest& game) {
    CoverTheStarterPack(game);
    TapAsThePlayer("PopupSpecialOffer/Frame/BtnClose");
}
/// He buys the offer, which closes, and its reward panel covers the starter pack until he takes it away.
void BuyTheOfferOverTheStarterPack(playtest::Playtest& game) {
    CoverTheStarterPack(game);
    TapAsThePlayer("PopupSpecialOffer/Frame/Body/BtnBuy");
    game.Wait(1);
    TapAsThePlayer("BtnOK");
}
bool StarterPackIsUncovered() { return IsOnTop(UIID::POPUP_STARTERPACK) && playtest::FindNodes("BtnOK").empty(); }

void LeaveOnlyTheUpgradeHint() {
    std::erase(Player().tut, TutorialType::InventoryUpgrade);
    Player().ugrd = 0;
}
bool HintIsUp() { return Object::FindComponent<PopupTutorial>(); }
void HintAgain(playtest::Playtest& game) {
    Object::FindComponent<PopupTutorial>()->OnComplete();
    game.Tick();
    TutorialManager::Instance()->TryTriggerTutorial(TutorialType::InventoryUpgrade);
}

const SelfOpening kScreens[] = {
    {"DailyGift", OfferTheDailyGift, "wait 0", "menu", OnTop<UIID::POPUP_DAILYGIFT>,
     "PopupDailyGift/Frame/Body/BtnClaim", "BtnBattle"},
    {"StarterPack", OfferTheStarterPack, "wait 0", "menu", OnTop<UIID::POPUP_STARTERPACK>,
     "PopupStarterPack/Frame/Body/BtnBuy", "BtnBattle"},
    {"SpecialOffer", OfferTheSpecialOffer, "wait 0", "menu", OnTop<UIID::POPUP_SPECIAL_OFFER>,
     "PopupSpecialOffer/Frame/Body/BtnBuy", "BtnBattle"},
    // Uncovered by the player's tap, but it came by itself, and he has not seen it yet.
    {"StarterPackUnderTheOffer", OfferBothPacks, "wait 0",
     "menu\nuntil PopupSpecialOffer\nwait 1\ntap PopupSpecialOffer/Frame/BtnClose", OnTop<UIID::POPUP_STARTERPACK>,
     "PopupStarterPack/Frame/Body/BtnBuy", "BtnBattle", CloseTheOfferOverTheStarterPack},
    {"StarterPackUnderTheOffersReward", OfferBothPacks, "wait 0",
     "menu\nuntil PopupSpecialOffer\nwait 1\ntap PopupSpecialOffer/Frame/Body/BtnBuy\nwait 1\ntap BtnOK",
     StarterPackIsUncovered, "PopupStarterPack/Frame/Body/BtnBuy", "BtnBattle", BuyTheOfferOverTheStarterPack, true},
    {"NewWorld", ReachANewWorld, "wait 0", "menu", OnTop<UIID::POPUP_SELECT_WORLD>, "BtnContinue", "BtnBattle"},
    {"Win", Nothing, "match CAMPAIGN 1 1 NORMAL", "wait 0", LevelIsWon, "BtnBox", nullptr},
    {"Loss", Nothing, "match CAMPAIGN 1 1 NORMAL", "wait 0", LevelIsLost, "BtnReplay", nullptr},
    {"Revive", [] { Player().lv = 1, BeRich(); }, "match CAMPAIGN 1 2 NORMAL", "wait 0", HeroFalls, "BtnGemRevive",
     nullptr, OfferTheReviveAgain},
    {"VideoBox", Nothing, "match CAMPAIGN 1 1 NORMAL", "wait 0", AVideoBoxIsWon, "BtnBack", nullptr},
    {"Drone", [] { Player().lv = 1; }, "match CAMPAIGN 1 1 NORMAL", "wait 0", ADroneIsPickedUp, "First/BtnSelect",
     "BtnPause"},
    {"Pause", [] { Player().lv = 1; }, "match CAMPAIGN 1 1 NORMAL", "wait 0", TheGameGoesAside, "BtnHome", nullptr},
    {"Report", Nothing, "menu", "wait 0", TheProfileReports, "PopupMessage/Frame/OK", "BtnBattle"},
    // "Upgrade FREE", which the hint points at 0.1 s after the tap that opened the item's popup.
    {"UpgradeHint", LeaveOnlyTheUpgradeHint, "menu; tap TabInventory", "tap SlotWeapon", HintIsUp, "BtnUpgradeItem",
     "TabShop", HintAgain, true, HintIsUp},
};

/// The screen opens by itself, and its button and the screen below are tapped in each frame of its fade-in and of the
/// hold after it, and then once the hold is over.
class SelfOpeningPopupsTest : public InventoryTest, public testing::WithParamInterface<SelfOpening> {
protected:
    SelfOpeningPopupsTest() {
        m_Game.Allow("Out Of Coin");
        m_Screen.prepare();
        Play(m_Screen.reach);
        m_Game.Run(m_Screen.open);
        EXPECT_TRUE(m_Game.WaitUntil(m_Screen.opens, 10));
        m_Popup = m_Screens->GetCurrentPopup();
        m_CameInAt = Time::UnscaledNow();
    }

    void Reopen() {
        if (m_Screen.reopen) return m_Screen.reopen(m_Game);
        m_Screens->ShowUIPopup(m_Popup, false);
    }

    bool IsUp() const {
        if (m_Screen.isUp) return m_Screen.isUp();
        return m_Popup && m_Popup->IsActive() && !m_Popup->IsClosing;
    }

    std::vector<const char*> Targets() const {
        if (!m_Screen.below) return {m_Screen.button};
        return {m_Screen.button, m_Screen.below};
    }

    void ExpectATapToGoNowhere(const char* target, const std::string& when) {
        const std::string before = SteadyProfileText();
        const auto opened = m_Screens->CurrentOpenedPopup();
        m_Buttons.CountFromNow();
        m_Game.Run(fmt::format("tap {}", target));
        EXPECT_EQ(ProfileChangeSince(before), "")
            << "a tap on " << target << " in " << when << " spent, bought or claimed";
        EXPECT_EQ(m_Buttons.Count(), 0) << "a tap on " << target << " in " << when << " reached a button";
        EXPECT_EQ(m_Screens->CurrentOpenedPopup(), opened) << when;
        EXPECT_TRUE(IsUp()) << "a tap on " << target << " in " << when << " put it away";
    }

    const SelfOpening& m_Screen = GetParam();
    Ref<GUIManager> m_Screens = GUIManager::Instance();
    Ref<UICanvas> m_Popup;
    double m_CameInAt = 0;  ///< Unscaled seconds.
    ButtonClicks m_Buttons;
};

TEST_P(SelfOpeningPopupsTest, TakesNoTapUntilHalfASecondAfterItHasComeInAndThenWorks) {
    ASSERT_TRUE(m_Popup);
    for (const char* target : Targets()) ExpectATapToGoNowhere(target, "the first opening");
    // The way that the game opened it is held to the end too, and not only its fade.
    if (!m_Screen.comesInAtOnce) {
        ASSERT_TRUE(m_Game.WaitUntil([&] { return !m_Popup->IsFading(); }, 10));
        m_CameInAt = Time::UnscaledNow();
    }
    while (Time::UnscaledNow() + 3.0 / 60 < m_CameInAt + UICanvas::kUnpromptedHoldTime) m_Game.Tick();
    ExpectATapToGoNowhere(m_Screen.button, "the last frames of the first opening's hold");
    // A tap's press comes in the tick after the line, so the last one held is the one whose press falls in the tick
    // before the hold ends.
    const int fadeFrames = m_Screen.comesInAtOnce ? 0 : engine::RoundToInt(UICanvas::kFadeTime * 60);
    const int heldFrames = fadeFrames + engine::RoundToInt(UICanvas::kUnpromptedHoldTime * 60);
    for (const char* target : Targets()) {
        for (int frames = 0; frames + 1 < heldFrames; ++frames) {
            Reopen();
            for (int frame = 0; frame < frames; ++frame) m_Game.Tick();
            ExpectATapToGoNowhere(target, fmt::format("frame {} after the opening", frames + 1));
        }
    }

    Reopen();
    for (int frame = 0; frame + 1 < heldFrames; ++frame) m_Game.Tick();
    const std::string before = SteadyProfileText();
    const auto opened = m_Screens->CurrentOpenedPopup();
    m_Buttons.CountFromNow();
    m_Game.Run(fmt::format("tap {}", m_Screen.button));
    m_Game.Wait(0.1);
    EXPECT_GT(m_Buttons.Count(), 0) << "the tap did not reach it once it had been in for half a second";
    EXPECT_TRUE(ProfileChangeSince(before) != "" || m_Screens->CurrentOpenedPopup() != opened || !IsUp())
        << "the tap did nothing once it had been in for half a second";
}

INSTANTIATE_TEST_SUITE_P(Game, SelfOpeningPopupsTest, testing::ValuesIn(kScreens), testing::PrintToStringParamName());

}  // namespace
}  // namespace game
