/*
 * Runs every payout of the menus through the same checks: it pays once for two presses, it is
 * stored at once, and it pays nothing if the right to it goes while its button is on screen. Each
 * row of kClaims says how to earn a claim, reach it and revoke it. SetUp takes the row as far as
 * the button, and the test bodies then press that button directly.
 */
#include <functional>
#include <ostream>

#include "config/ItemPackage.h"
#include "core/GameModes.h"
#include "core/GameTypes.h"
#include "core/MissionTargets.h"
#include "core/OpenPopup.h"
#include "core/UIID.h"
#include "engine/ui/Button.h"
#include "playtest/Nodes.h"
#include "profile/AdsPackage.h"
#include "profile/DailyQuest.h"
#include "profile/MailHandler.h"
#include "support/MenuTest.h"

namespace game {
namespace {

/// What a claim does to the player's gems and gold.
struct Change {
    int gems = 0, gold = 0;
};

/// Something in the menus that pays out once, and takes no gems or gold for it.
struct Claim {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // Runs once the menu is up and before the way is played, so it may also open a popup itself.
    std::function<void(PlayerProfile&)> allow;
    const char* way;  ///< Script lines from the dashboard to its button.
    const char* button;
    Change change;
    // Null where a claim has no such check, which keeps the row out of RevokedClaimsTest.
    std::function<void(PlayerProfile&)> forbid;  ///< Takes the right to it away while its button is on screen.
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName builds the test
// names from it.
void PrintTo(const Claim& claim, std::ostream* stream) { *stream << claim.name; }

void Nothing(PlayerProfile&) {}

// Sets the reward as well as the progress, so the row can expect 7 gems whatever the quest paid
// before.
void FinishQuest(PlayerProfile& profile) {
    DailyQuest& quest = *profile.GetDailyQuests().at(0);
    quest.cld = quest.tn;
    quest.rw = ItemPackage::Make(ItemType::GEM, 7);
}

void SendGems(PlayerProfile&) {
    auto gift = std::make_shared<RewardPackage>(RewardPackage{"Gift", "", {ItemPackage::Make(ItemType::GEM, 9)}});
    MailHandler::SendMail(std::make_shared<Mail>(MailType::Client, engine::Clock::UtcNow(), "Hi", "", gift));
}

// The fields are filled by position. Rows whose allow opens the popup need no way and only wait a
// frame. VideoEnergy expects an empty change because it must leave gems and gold alone.
const Claim kClaims[] = {
    {"DailyQuest", FinishQuest, "tap TabQuests", "Content/Daily/BtnClaim", {7, 0}, [](auto& p) { p.NewDay(); }},
    {"Achievement",
     [](auto& p) { p.NotifyMission(MissionTargetID::KILLED_ENEMY, "50"); },
     "tap TabQuests; tap BtnAchievements",
     "Achievement/BtnClaim",
     {5, 0},
     nullptr},
    {"VipRank",
     [](auto& p) { p.AddVipPoint(100); },
     "tap BtnVIP",
     "PopupVip/Frame/Body/BtnClaim",
     {50, 0},
     [](auto& p) { p.SetRewardRecieved(1); }},
    {"DailyGift",
     [](auto& p) { p.CaDG.clear(); },
     "tap BtnGift",
     "PopupDailyGift/Frame/Body/BtnClaim",
     {0, 3000},
     [](auto& p) { p.ClaimDailyGift(1); }},
    {"OnlineReward",
     [](auto& p) { p.cot = 600; },
     "tap BtnOnline",
     "Online/BtnClaim",
     {0, 10},
     [](auto& p) { p.ResetOnlineTime(); }},
    {"Mail", SendGems, "tap BtnMail; tap Letter", "PopupReadMail/Frame/Body/BtnClaim", {9, 0}, nullptr},
    {"VideoGems", Nothing, "tap TabShop; tap ToGems", "FreeGems/BtnWatch", {50, 0}, [](auto& p) { p.ConsumeAdsGem(); }},
    {"LadderVideo",
     Nothing,
     "tap TabShop",
     "GoldLadder/Offer1/BtnWatch",
     {0, 25000},
     [](auto& p) { p.ga->BoughtPackage(); }},
    {"VideoEnergy",
     [](auto& p) { p.ConsumeEnergy(5), OpenPopup(UIID::POPUP_OUT_OF_ENERGY); },
     "wait 0",
     "PopupOutOfEnergy/Frame/Body/BtnWatch",
     {},
     nullptr},
    {"SeasonReward",
     [](auto& p) { p.lv = 18, p.nelh = 35; },
     "tap BtnEndless; tap BtnPreviousPage",
     "Page/BtnClaim",
     {0, 20000},
     [](auto& p) { p.ClaimEndlessReward(EndlessDifficulty::NORMAL, 3); }},
    {"StarterPack",
     [](auto& p) { p.STID = "starterpack1", OpenPopup(UIID::POPUP_STARTERPACK); },
     "wait 0",
     "Body/BtnBuy",
     {500, 100000},
     [](auto& p) { p.STID = "done"; }},
    {"SpecialOffer",
     [](auto& p) { p.SID = "gempack4_sale", OpenPopup(UIID::POPUP_SPECIAL_OFFER); },
     "wait 0",
     "Body/BtnBuy",
     {2700, 0},
     [](auto& p) { p.SID.clear(); }},
};

class ClaimsTest : public MenuTest, public testing::WithParamInterface<Claim> {
protected:
    void SetUp() override {
        Play("menu");
        GetParam().allow(Profile());
        Play(GetParam().way);
        const auto nodes = playtest::FindNodes(GetParam().button);
        // A fatal failure in SetUp keeps GoogleTest from running the body, so the tests never
        // press a missing button.
        ASSERT_FALSE(nodes.empty());
        m_Button = nodes.front()->GetComponent<engine::Button>();
    }

    /// Presses twice within one frame, before the screen can hide, cover or disable the button.
    void ExpectDoubleTapToChange(Change change) {
        const int gems = Profile().GetGem();
        const BigNumber gold = Profile().GetGold();
        m_Button->Click();
        m_Button->Click();
        Play("wait 0; gone VideoCard");
        EXPECT_EQ(Profile().GetGem(), gems + change.gems);
        // Gold is compared as text, the sum being formatted just as the balance is.
        EXPECT_EQ(Profile().GetGold().ToString(), (gold + BigNumber(change.gold)).ToString());
    }

    Ref<engine::Button> m_Button;
};

TEST_P(ClaimsTest, PaysOnceForADoubleTap) { ExpectDoubleTapToChange(GetParam().change); }

TEST_P(ClaimsTest, IsStoredAtOnce) {
    // The periodic save waits five seconds after this one, so only the claim's own save can write.
    Profile().SaveDataToLocal(false);
    // One press is enough here, and the profile is compared with its stored copy as soon as the
    // video card has gone.
    m_Button->Click();
    Play("wait 0; gone VideoCard");
    EXPECT_EQ(UnstoredChange(), "");
}

// A suite of its own, so that it can share SetUp and yet run over fewer rows.
class RevokedClaimsTest : public ClaimsTest {};

TEST_P(RevokedClaimsTest, ChecksAgainAtTheTap) {
    // No frame runs between this and the presses, so the button still stands as it was when the
    // claim was allowed.
    GetParam().forbid(Profile());
    ExpectDoubleTapToChange({});
}

std::vector<Claim> RevocableClaims() {
    std::vector<Claim> claims(std::begin(kClaims), std::end(kClaims));
    // An empty std::function tests false, which drops Achievement, Mail and VideoEnergy and leaves
    // nine of the twelve rows.
    std::erase_if(claims, [](const Claim& claim) { return !claim.forbid; });
    return claims;
}

INSTANTIATE_TEST_SUITE_P(Menus, ClaimsTest, testing::ValuesIn(kClaims), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Menus, RevokedClaimsTest, testing::ValuesIn(RevocableClaims()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace game
