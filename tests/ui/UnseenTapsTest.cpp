#include <memory>
#include <ostream>

#include "core/GUIManager.h"
#include "core/GameManager.h"
#include "core/GameTypes.h"
#include "core/OpenPopup.h"
#include "core/UIID.h"
#include "engine/input/ForThePlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "match/flow/IngameManager.h"
#include "match/hero/Character.h"
#include "profile/EndlessQuest.h"
#include "profile/MailHandler.h"
#include "support/ButtonClicks.h"
#include "support/InventoryTest.h"
#include "support/ProfileTest.h"
#include "ui/popups/match/PopupWinLevel.h"

namespace game {
namespace {

PlayerProfile& Player() { return ProfileManager::MyProfile(); }

/// A popup with a button that spends, buys or claims, which the player's tap opens, and the way to it. Those that the
/// game opens by itself are tapped in SelfOpeningPopupsTest.
struct GuardedButton {
    const char* name;
    void (*prepare)();   ///< Shapes the player, before the menu opens.
    const char* reach;   ///< The script lines from the dashboard to where the popup opens.
    const char* open;    ///< The tap that opens the popup; without one, `id` is opened as a tap would.
    const char* button;  ///< The tap that spends, buys or claims.
    UIID id = UIID::PANEL_INGAME;
    const char* first = nullptr;  ///< What the button needs, such as a chosen item, done once it is first in.
    const char* then = nullptr;   ///< What completes the purchase after the button, such as a confirmation.
    /// Run in every tick after `reach` until it holds: the match has ended, and without `open`, the popup has been
    /// opened as a tap opens it.
    bool (*until)() = nullptr;
};

void PrintTo(const GuardedButton& button, std::ostream* out) { *out << button.name; }

void Nothing() {}
void PassWorldOne() { Player().lv = 20; }
void OpenTheModes() { Player().lv = 18; }
void BeRich() {
    InventoryTest::SetGold(1'000'000);
    Player().cc = 100'000;
    Player().dst = 10'000;
    Player().cf = 1'000;
    Player().sp = 10;
}
void SocketAGear() {
    BeRich();
    InventoryTest::AddGear(*InventoryTest::WornWeapon(), 8, 1);
}
void SpendEnergy() {
    BeRich();
    Player().ConsumeEnergy(Player().GetCurrentEnergy());
}
void SendGems() {
    auto gift = std::make_shared<RewardPackage>(RewardPackage{"Gift", "", {ItemPackage::Make(ItemType::GEM, 9)}});
    MailHandler::SendMail(std::make_shared<Mail>(MailType::Client, engine::Clock::UtcNow(), "Hi", "", gift));
}
/// With the match stopped, so that the shots still in flight earn nothing while the popup is tapped.
bool EndTheMatch(void (IngameManager::*end)()) {
    IngameManager& match = *IngameManager::Instance();
    if (!match.IsEndGame) {
        Time::SetScale(0);
        (match.*end)();
    }
    return true;
}
bool LevelIsWon() { return EndTheMatch(&IngameManager::WinLevel); }
/// Next, as soon as the win popup is up: its buttons come only after a while of the match's time, which stands still.
bool NextIsTapped() {
    LevelIsWon();
    const auto win = GUIManager::Instance()->GetUICanvasByID<PopupWinLevel>(UIID::POPUP_WIN_LEVEL);
    if (!win || !win->IsActive()) return false;
    const engine::ForThePlayer tap;
    win->OnNext();
    return true;
}
void FinishAnEndlessQuest() {
    OpenTheModes();
    EndlessQuest& quest = *Player().GetEndlessQuests().at(0);
    quest.cld = quest.tn;
}

const GuardedButton kButtons[] = {
    {"Level", Nothing, "wait 0", "tap BtnBattle", "BtnPlay"},
    {"Endless", OpenTheModes, "wait 0", "tap BtnEndless", "BtnPlay"},
    {"BossMode", OpenTheModes, "wait 0", "tap BtnBossMode", "BtnPlay"},
    {"EnergyForGems", SpendEnergy, "wait 0", "tap BtnEnergy", "Body/BtnGem"},
    {"EnergyForVideo", SpendEnergy, "wait 0", "tap BtnEnergy", "Body/BtnWatch"},
    {"ItemLevel", [] { BeRich(), Player().ugrd = 3; }, "tap TabInventory", "tap SlotWeapon", "BtnUpgradeItem"},
    {"Fuse",
     [] {
         InventoryTest::WornWeapon()->rk = 4;
         InventoryTest::Give(EquipmentType::WEAPON, 51, 11, 2);
     },
     "tap TabInventory; tap SlotWeapon",
     "tap BtnOpenFuse",
     "BtnFuse",
     {},
     "tap Tiles/Item"},
    {"GearLevel", SocketAGear, "tap TabInventory; tap SlotWeapon", "tap BtnOpenUpgrade", "BtnUpgradeKept"},
    {"GearConversion", SocketAGear, "tap TabInventory; tap SlotWeapon", "tap BtnOpenConvert", "BtnConvert"},
    {"HeroForGems", BeRich, "tap TabInventory; tap HeroRow/FENRIR", "tap BtnUnlockGem", "Yes"},
    {"Talent",
     [] { BeRich(), PassWorldOne(); },
     "tap TabInventory",
     "tap BtnTalents",
     "BtnLearn",
     {},
     nullptr,
     "tap BtnConfirmLearn"},
    {"CourierLevel", BeRich, "tap TabInventory", "tap SlotCourier", "BtnFeed"},
    {"GoldTrade", BeRich, "tap TabShop; tap ToGold", "tap Trade1/BtnBuy", "Yes"},
    {"Membership", Nothing, "tap TabShop; tap ToOffers", "tap Member/BtnOpen", "BtnJoin"},
    {"JuniorCard", Nothing, "tap TabShop; tap ToOffers", "tap Junior/BtnOpen", "Junior/BtnBuy"},
    {"SeniorCard", Nothing, "tap BtnVIP", "tap BtnCard", "Senior/BtnBuy"},
    {"VipRank", [] { Player().AddVipPoint(100); }, "wait 0", "tap BtnVIP", "PopupVip/Frame/Body/BtnClaim"},
    {"DailyGift", [] { Player().CaDG.clear(); }, "wait 0", "tap BtnGift", "PopupDailyGift/Frame/Body/BtnClaim"},
    {"EndlessQuest", FinishAnEndlessQuest, "wait 0", "tap BtnTrials", "Endless/BtnClaim"},
    {"Mail", SendGems, "tap BtnMail", "tap Letter", "PopupReadMail/Frame/Body/BtnClaim"},
    {"SuperSale", [] { Player().ActiveSuperSale("kProductIDPackSuperSale1"); }, "wait 0", "tap BtnSale", "Body/BtnBuy"},
    {"WinBoxForVideo",
     [] { Player().fw = 0; },
     "match CAMPAIGN 1 1 NORMAL",
     "wait 0.8\ntap BtnBox",
     "PopupOfferVideo/Frame/Body/BtnWatch",
     {},
     nullptr,
     nullptr,
     LevelIsWon},
    {"EndGameReward",
     [] { Player().lv = 5; },
     "match CAMPAIGN 1 2 NORMAL",
     nullptr,
     "PopupEndGameRewards/Frame/Body/Buttons/BtnWatch",
     {},
     nullptr,
     nullptr,
     NextIsTapped},
    {"FreeBox", [] { Player().LBT.cv = 1; }, "wait 0", "tap BtnBox", "BtnFree"},
    // Shown again over its open inner panel, as when the message about missing gems closes.
    {"BoxForGems", BeRich, "tap BtnBox; wait 0.25; tap NormalCard", nullptr, "BtnOpenNormal", UIID::POPUP_BOX},
};

/// Long enough for the popups that the last tap closed or opened to finish fading.
constexpr double kSettleTime = 0.25;

float Alpha(const UICanvas& popup) { return popup.GetComponent<engine::CanvasGroup>()->GetColor().a; }

/// The popup opens, and the button is tapped in each frame of its fade-in, and then once it is in.
class UnseenTapsTest : public InventoryTest, public testing::WithParamInterface<GuardedButton> {
protected:
    UnseenTapsTest() {
        m_Game.Allow("Out Of Coin");
        m_Button.prepare();
        Play(std::string("menu; ") + m_Button.reach);
        if (m_Button.until) {
            EXPECT_TRUE(m_Game.WaitUntil(m_Button.until, 10));
            EXPECT_TRUE(m_Game.WaitUntil([&] { return m_Screens->GetCurrentPopup(); }, 10));
        } else if (!m_Button.open) {
            const engine::ForThePlayer tap;
            OpenPopup(m_Button.id);
        }
    }

    void Tap() { m_Game.Run(std::string("tap ") + m_Button.button); }

    void ExpectATapToGoNowhere(const std::string& when) {
        const std::string before = SteadyProfileText();
        const auto opened = m_Screens->CurrentOpenedPopup();
        m_Buttons.CountFromNow();
        Tap();
        EXPECT_EQ(ProfileChangeSince(before), "") << "a tap in " << when << " spent, bought or claimed";
        EXPECT_EQ(m_Buttons.Count(), 0) << "a tap in " << when << " reached a button";
        EXPECT_EQ(m_Screens->CurrentOpenedPopup(), opened) << when;
    }

    const GuardedButton& m_Button = GetParam();
    Ref<GUIManager> m_Screens = GUIManager::Instance();
    ButtonClicks m_Buttons;
};

TEST_P(UnseenTapsTest, ATapGoesNowhereUntilThePopupHasFadedInAndWorksAtOnceAfter) {
    if (m_Button.open) m_Game.Run(m_Button.open);
    const Ref<UICanvas> popup = m_Screens->GetCurrentPopup();
    ASSERT_TRUE(popup);
    // Once opened as the player opens it, and then again as his tap opens every popup, tapped one frame later each
    // time.
    ExpectATapToGoNowhere("the first opening");
    if (m_Button.first) Play(fmt::format("wait {}; {}", kSettleTime, m_Button.first));
    int frames = 0;
    for (;; ++frames) {
        m_Game.Wait(kSettleTime);
        {
            const engine::ForThePlayer tap;
            m_Screens->ShowUIPopup(popup, false);
        }
        for (int frame = 0; frame < frames; ++frame) m_Game.Tick();
        if (Alpha(*popup) >= 1) break;
        ExpectATapToGoNowhere(fmt::format("frame {} of the fade-in", frames));
    }
    EXPECT_EQ(frames, 12) << "it fades in over 0.2 s";

    const std::string before = SteadyProfileText();
    Tap();
    if (m_Button.then) Play(m_Button.then);
    Play("wait 0; gone VideoCard");
    EXPECT_NE(ProfileChangeSince(before), "") << "the tap did nothing once the popup was in";
}

INSTANTIATE_TEST_SUITE_P(Menus, UnseenTapsTest, testing::ValuesIn(kButtons), testing::PrintToStringParamName());

}  // namespace
}  // namespace game
