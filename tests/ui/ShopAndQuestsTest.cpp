/*
 * Drives the menu screens with short scripts of taps, waits and checks, then compares the player's
 * profile with exact amounts of gems, gadium and VIP points. Tests shape the profile directly, act
 * through the scripts as a player would, and restart the game where a result has to outlast the
 * session. In the scripts, `until` waits for a node to be shown and `gone` for it to be away. The
 * order of set-up and `menu` counts, because what a screen offers can depend on the profile at the
 * moment it opens.
 */
#include "config/GameData.h"
#include "config/IAPPackage.h"
#include "config/ItemPackage.h"
#include "core/GUIManager.h"
#include "core/GameManager.h"
#include "core/GameTypes.h"
#include "core/MissionTargets.h"
#include "core/OpenPopup.h"
#include "core/UIID.h"
#include "engine/app/Platform.h"
#include "engine/app/Settings.h"
#include "engine/base/Text.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "playtest/Nodes.h"
#include "profile/DailyQuest.h"
#include "profile/EndlessQuest.h"
#include "profile/MailHandler.h"
#include "support/MenuTest.h"
#include "ui/menus/widgets/UIItemReward.h"
#include "ui/popups/mail/MailPopups.h"
#include "ui/popups/offers/MemberPopups.h"
#include "ui/popups/rewards/Flyer.h"
#include "ui/popups/settings/Prompts.h"

namespace game {
namespace {

class QuestPageTest : public MenuTest {
protected:
    /// Their own rewards become gems, so that all gadium comes from the streak.
    void FinishAndClaim(int first, int last) {
        // Both ends are included, so (0, 1) claims two quests and (2, 2) one. The quest's fields
        // are set directly, which makes it claimable without a match.
        for (int i = first; i <= last; ++i) {
            DailyQuest& quest = *Profile().GetDailyQuests().at(i);
            quest.cld = quest.tn;
            quest.rw = ItemPackage::Make(ItemType::GEM, 1);
            Play("tap BtnDaily");
            m_Game.Run("tap Content/Daily/BtnClaim");
        }
    }
};

// The streak pays at its second and fourth claim: 250 gadium after two quests, nothing at the
// third, 500 more at the fourth, which makes 750. A day later the bar is empty, the same two
// quests can be claimed again, and the first step pays another 250.
TEST_F(QuestPageTest, EachStreakStepIsPaidExactlyOnceADay) {
    Play("menu; tap TabQuests");
    FinishAndClaim(0, 1);
    // At once, while the bar still fills.
    Play("menu; restart; menu; tap TabQuests; expect Streak/Bar 2/8");
    EXPECT_EQ(Profile().GetTotalGadium(), 250);

    // An endless quest must not move the daily streak. If it did, the next daily claim would be
    // the fourth step, and the total would already be 750 instead of 250.
    Profile().GetEndlessQuests().at(0)->rw = ItemPackage::Make(ItemType::GEM, 1);
    Profile().GetEndlessQuests().at(0)->OnClaim();
    FinishAndClaim(2, 2);
    EXPECT_EQ(Profile().GetTotalGadium(), 250);
    FinishAndClaim(3, 3);
    EXPECT_EQ(Profile().GetTotalGadium(), 750);

    Play("away 24; expect Streak/Bar 0/8");
    FinishAndClaim(0, 1);
    EXPECT_EQ(Profile().GetTotalGadium(), 1000);
}

TEST_F(QuestPageTest, TheLastTwoQuestsOpenAtVipRankSix) {
    // Adds the difference between the rank's bound and what the player already has, so the second
    // call tops up the first instead of starting over.
    const auto reach = [](int rank) {
        Profile().AddVipPoint(GameData::Instance()->GetVIPUpperBound(rank) - Profile().vp);
        ASSERT_EQ(Profile().GetVipRank(), rank);
    };
    reach(5);
    Play("menu; tap TabQuests");
    EXPECT_EQ(playtest::FindNodes("Daily/Lock").size(), 2u);
    reach(6);
    Play("tap BtnDaily; gone Daily/Lock 0");
}

// Fifty kills complete one level, which pays 5 gems. After the restart the gems are still there
// and nothing is left to claim, so the claim was saved and the next level asks for more than these
// fifty.
TEST_F(QuestPageTest, AClaimedAchievementMovesToItsNextLevel) {
    Profile().NotifyMission(MissionTargetID::KILLED_ENEMY, "50");
    Play(
        "menu; tap TabQuests; tap BtnAchievements; tap Achievement/BtnClaim; gone BtnAchievements/Badge 0; restart; "
        "menu");
    EXPECT_EQ(Profile().GetGem(), 5);
    EXPECT_FALSE(Profile().HasAnyAchievementToClaim());
}

class ShopTest : public MenuTest {
protected:
    /// Those of the reward panel.
    static size_t Tiles() {
        // The panel has to be in the scene already, which is why callers run `until PanelReward`
        // first. IsActive adds 0 or 1, so hidden tiles are not counted.
        size_t count = 0;
        for (const auto& tile : Object::Find("PanelReward")->GetComponentsInChildren<UIItemReward>())
            count += tile->GetObject().IsActive();
        return count;
    }
};

TEST_F(ShopTest, TheSuperSaleIsOfferedOnlyWhileItRunsAndStaysOpen) {
    Play("menu; gone BtnSale 0");
    // The sale begins while the dashboard is already up. The script goes to the shop and back
    // before it taps BtnSale, and its final `until` finds the sale's popup still open after the
    // purchase.
    Profile().ActiveSuperSale("kProductIDPackSuperSale1");
    Play("tap TabShop; tap TabBattle; tap BtnSale; tap Body/BtnBuy; wait 1; until PopupSuperSale 0");
    EXPECT_EQ(Profile().GetVipPoint(), 5000);
    EXPECT_EQ(Profile().GetGem(), 400);
    Play("until PanelReward; wait 1; expect Success/VIP/Value +5000");
    // The 5,000 points have a line of their own in the panel and are no tile.
    EXPECT_EQ(Tiles(), 1u);
    Play("tap BtnOK; gone PanelReward 0");
}

// Every pack of the catalogue grants the items that it shows, and its panel lists them: a membership's has nothing to
// list and can be closed at once.
TEST_F(ShopTest, EveryPackGrantsWhatItShowsInItsPanel) {
    Play("menu");
    for (const IAPPackage* pack : GameData::Instance()->GetIAPPackages()) {
        SCOPED_TRACE(pack->productID);
        // These two products add neither gems nor equipment at the moment of purchase, so both
        // expected differences are 0 for them.
        const bool isCard = pack->productID == "priority" || pack->productID == "super_priority";
        int gems = 0, items = 0;
        for (const auto& item : pack->GetRewards()) {
            gems += item->it == ItemType::GEM ? item->GetAmount() : 0;
            // Counts rewards, not amounts: an equipment reward is expected to add exactly one
            // entry to the inventory.
            items += EquipmentTypeOf(item->it).has_value();
        }
        // The profile is carried from pack to pack, so the gains are measured against the state
        // just before this purchase.
        const int gemsBefore = Profile().GetGem();
        const size_t itemsBefore = Profile().eqi.size();
        // No shop button is tapped. Loading screen and purchase are called directly, so a pack is
        // tested whether or not the shop currently displays it. The panel must be closed again
        // before the next pack is bought.
        GameManager::Instance()->ShowIAPLoading();
        ProfileManager::Instance()->BuyIAP(pack->productID);
        EXPECT_EQ(Profile().GetGem() - gemsBefore, isCard ? 0 : gems);
        EXPECT_EQ(Profile().eqi.size() - itemsBefore, static_cast<size_t>(isCard ? 0 : items));

        Play("until PanelReward; wait 2");
        EXPECT_EQ(Tiles(), pack->GetRewards().size());
        Play("tap BtnOK; gone PanelReward 0");
    }
}

TEST_F(ShopTest, TheMembershipIsGrantedWithAPanelThatClosesAtOnce) {
    Play("menu");
    OpenPrepared<PopupSubscription>(UIID::POPUP_SUBSCRIPTION);
    Play("until BtnJoin; tap BtnJoin; until PanelReward");
    // The script has just waited for the panel, so zero means an empty panel and not a missing
    // one.
    EXPECT_EQ(Tiles(), 0u);
    Play("tap BtnOK; gone PanelReward 0");
    EXPECT_TRUE(Profile().IsPremiumMonth());
}

TEST_F(ShopTest, ADoubleTapBuysOneCard) {
    Play("menu; tap BtnVIP; tap BtnCard");
    // Both taps go into one run with no wait between them, so the second comes while the first
    // purchase is under way. Two cards would leave 3,000 points instead of 1,500.
    m_Game.Run("tap Senior/BtnBuy\ntap Senior/BtnBuy");
    Play("wait 1; gone PopupPrivilegeCard 0");
    EXPECT_EQ(Profile().GetVipPoint(), 1500);
    EXPECT_GT(Profile().spcrw, 0);
}

TEST_F(ShopTest, APackOnSaleGrantsTheSalePack) {
    Profile().STID = "done";
    Profile().SID = "gempack4_sale";
    // Keeps the dashboard's offer away; the shop opens with the sale on.
    Profile().SaveTimeBuySale();
    Play("menu");
    // Ends the rest that SaveTimeBuySale began. It has to come after the dashboard is up and
    // before the shop opens, or the sale would be offered in the wrong place or not at all.
    Profile().TSS.reset();
    Play("tap TabShop; until Content/Sale; tap ToGems; wait 1; expect Gems4/Tag SALE OFF; tap Gems4/BtnBuy");
    EXPECT_EQ(Profile().GetGem(), 2700);
    // The points tell which pack was granted: both versions give 2,700 gems, but the sale pack
    // gives 1,500 points and the plain one 2,000.
    EXPECT_EQ(Profile().GetVipPoint(), 1500);
}

// The sale's own pack (1,500 VIP points) is not offered again in place of the plain one (2,000).
TEST_F(ShopTest, ASaleBoughtFromTheBandLeavesItsPackPlain) {
    Profile().STID = "done";
    Profile().SID = "gempack4_sale";
    Profile().SaveTimeBuySale();
    Play("menu");
    Profile().TSS.reset();
    Play("tap TabShop; until Content/Sale; tap Sale/BtnBuy; wait 1");
    ASSERT_EQ(Profile().GetVipPoint(), 1500);
    Play("tap BtnOK; wait 1; tap ToGems; drag Bands 0 400; wait 2; gone Gems4/Tag 0; tap Gems4/BtnBuy; wait 1");
    EXPECT_EQ(Profile().GetGem(), 2 * 2700);
    // The sum proves one purchase of each kind. Had the sale pack been sold twice, it would be
    // 3,000 instead of 3,500.
    EXPECT_EQ(Profile().GetVipPoint(), 1500 + 2000);
}

// From the sale band or from the pack that it stands in for, a bought sale rests, and the band goes at once.
TEST_F(ShopTest, ASaleBoughtInTheShopIsNotOfferedAgainAtOnce) {
    for (const char* buy : {"tap Sale/BtnBuy", "tap ToGems; wait 1; tap Gems4/BtnBuy"}) {
        // Set again in each round, because the second one continues with the profile that the
        // first purchase left behind. For the same reason the gems are compared with their number
        // before the tap.
        Profile().STID = "done";
        Profile().SID = "gempack4_sale";
        // Kept from the dashboard's offer until the shop's pack widgets have chosen their packs.
        Profile().SaveTimeBuySale();
        Play("menu");
        Profile().TSS.reset();
        const int gems = Profile().GetGem();
        Play(fmt::format("tap TabShop; until Content/Sale; {}; wait 1", buy));
        EXPECT_EQ(Profile().GetGem(), gems + 2700) << buy;
        EXPECT_FALSE(Profile().IsReadyShowSale()) << buy;
        EXPECT_FALSE(IsShown("Content/Sale")) << buy;
    }
}

TEST_F(ShopTest, AFrenchLabelThatEndsInASpaceTakesNoSecondBeforeItsCountdown) {
    Play("menu");
    // Loaded after the dashboard is up but before the shop opens, so that the shop writes its
    // labels in French.
    GameData::Instance()->LoadGameText(LANGUAGE_ID::FR);
    std::vector<std::string> lines;
    m_Game.CaptureAnswers(lines);
    Play("tap TabShop; tree");
    // The texts, which the tree quotes.
    std::string shown;
    for (const std::string& line : lines) {
        // Keeps each line from its first quote on, so that spaces in the tree's own layout cannot
        // pass for doubled ones in a label. The added line break keeps the end of one text apart
        // from the start of the next.
        if (const size_t quote = line.find('"'); quote != std::string::npos) shown += line.substr(quote) + "\n";
    }
    // Without this label on the screen, finding no doubled space would prove nothing.
    ASSERT_TRUE(engine::Contains(shown, GameText(161))) << shown;
    // An ordinary, a no-break and a narrow no-break space, tried in all nine pairs. The last two
    // take several bytes in UTF-8, hence strings and not single characters.
    for (const char* space : {" ", "\u00A0", "\u202F"}) {
        for (const char* next : {" ", "\u00A0", "\u202F"})
            EXPECT_FALSE(engine::Contains(shown, std::string(space) + next)) << shown;
    }
}

TEST_F(ShopTest, VipPointsReadWithTheirNumberOnAPackAndAloneAsTheRewardPanelsLabel) {
    Play("menu");
    GameData::Instance()->LoadGameText(LANGUAGE_ID::RU);
    // Russian changes the noun after a number: 200 takes the genitive "очков", while the label
    // that stands alone has the nominative "Очки". One shared text could not serve both places.
    Play("tap TabShop; tap ToGems; wait 1; expect Gems1/Points +200 очков VIP; tap Gems1/BtnBuy; wait 2");
    Play("expect VIP/Label Очки VIP; expect VIP/Value +200");
}

TEST_F(ShopTest, EachShortcutStaysLitWhereItScrollsTo) {
    for (const char* starterPack : {"", "starterpack1"}) {
        Play("menu");
        Profile().STID = starterPack;
        Play("tap TabShop");
        // The format uses its argument twice: ToGold gives "tap ToGold; until ToGold/Selected 0".
        for (const char* shortcut : {"ToGold", "ToGadium", "ToGems", "ToOffers"})
            Play(fmt::format("tap {0}; until {0}/Selected 0", shortcut));
    }
}

TEST_F(ShopTest, VipPagesTurnByButtonAndSwipeAndEndAtRankTen) {
    // BtnPrevious on the first page must change nothing, so the next tap leads to rank 2. The
    // swipe to the left then turns one page further.
    Play("menu; tap BtnVIP; tap BtnPrevious; expect Body/Rank VIP 1; tap BtnNext; expect Body/Rank VIP 2");
    Play("drag Badges -220 0; expect Body/Rank VIP 3; back");
    // Enough points for the top rank: the shop has no next rank to show, and BtnNext must not lead
    // past page 10.
    Profile().AddVipPoint(10'000'000);
    Play("tap TabShop; gone NextRank 0; tap BtnBenefits; tap BtnNext; expect Body/Rank VIP 10");
}

// A pooled icon is a root canvas for a moment, and a root canvas takes the size of the screen.
TEST_F(ShopTest, FlyingRewardsKeepTheSizeOfAnIcon) {
    Play("menu");
    GameManager::Instance()->BlowRewardEffect({ItemType::GEM, 1}, 1, engine::kZero);
    // Long enough for the flyer to be under way, yet short enough for it to be still on the main
    // canvas, where the next line looks for it.
    m_Game.Wait(0.3);
    const auto flyer = GUIManager::Instance()->GetMainCanvas()->GetComponentInChildren<Flyer>();
    EXPECT_LT(engine::RectTransform::Of(flyer->GetComponentInChildren<engine::Image>()->GetObject()).Size().x, 200);
}

using MailboxTest = MenuTest;

TEST_F(MailboxTest, ARewardStaysInTheMailboxUntilItIsClaimed) {
    auto gift = std::make_shared<RewardPackage>(RewardPackage{"Gift", "", {ItemPackage::Make(ItemType::GEM, 9)}});
    MailHandler::SendMail(std::make_shared<Mail>(MailType::Client, engine::Clock::UtcNow(), "Gift", "", gift));
    MailHandler::SendMail(std::make_shared<Mail>(MailType::Client, engine::Clock::UtcNow(), "News", "", nullptr));
    // Neither the back key nor the close button dismisses a letter whose reward is unclaimed: the
    // last step finds it still open. The restart that follows must not lose it either.
    Play("menu; tap BtnMail; tap Letter; back; tap PopupReadMail/Frame/BtnClose; until PopupReadMail 0");
    Play("restart; menu; tap BtnMail; tap Letter; tap Body/BtnClaim; tap BtnOK; back");
    EXPECT_EQ(Profile().GetGem(), 9);
    // The news carries no reward, so reading it and going back is enough to remove it.
    Play("tap Letter; expect Body/Subject News; back; until Body/Empty 0");
    EXPECT_TRUE(Profile().GetMails().empty());
}

TEST_F(MailboxTest, AnUnclaimedRewardIsDeletedOnlyAfterTheAnswerYes) {
    auto gift = std::make_shared<RewardPackage>(RewardPackage{"Gift", "", {ItemPackage::Make(ItemType::GEM, 2000)}});
    MailHandler::SendMail(std::make_shared<Mail>(MailType::Client, engine::Clock::UtcNow(), "Gift", "", gift));
    Play("menu; tap BtnMail; tap Letter/BtnDelete; until PopupMessage; tap PopupMessage/Frame/Cancel");
    EXPECT_EQ(Profile().GetMails().size(), 1u);
    Play("tap Letter/BtnDelete; tap PopupMessage/Frame/Yes; until Body/Empty 0");
    EXPECT_TRUE(Profile().GetMails().empty());
    // Deleting the mail forfeits its 2,000 gems; they are not paid out on the way.
    EXPECT_EQ(Profile().GetGem(), 0);

    // The mailbox is still open and has to show the new mail by itself. Having no reward, it is
    // deleted without a question.
    MailHandler::SendMail(std::make_shared<Mail>(MailType::Client, engine::Clock::UtcNow(), "News", "", nullptr));
    Play("tap Letter/BtnDelete; until Body/Empty 0");
    EXPECT_FALSE(IsShown("PopupMessage"));
}

TEST_F(MailboxTest, AgesUseTheLargestWholeUnit) {
    constexpr double kDay = 86400;
    // Fractions are dropped, so 61 s is 1m. Months count 30 days and give way to years later than
    // twelve of them: 362 / 30 is 12, while 400 days are 1y. A time in the future keeps its sign,
    // and its unit follows the size: -300 s is -5m.
    const std::pair<double, const char*> ages[] = {{59, "59s ago"},         {61, "1m ago"},
                                                   {23 * 3600, "23h ago"},  {29 * kDay, "29d ago"},
                                                   {30 * kDay, "1mth ago"}, {362 * kDay, "12mth ago"},
                                                   {400 * kDay, "1y ago"},  {-300, "-5m ago"}};
    for (const auto& [seconds, text] : ages)
        EXPECT_EQ(UIMailItem::CalculateSecond(engine::Clock::UtcNow() - engine::TimeSpan::FromSeconds(seconds)), text);
}

using SettingsPopupTest = MenuTest;

TEST_F(SettingsPopupTest, SwitchesLastAndOnlyWebLinksOpen) {
    Play("menu; tap BtnSettings; tap Music/Toggle; restart; menu; tap BtnSettings");
    EXPECT_EQ(GameManager::GetMusicState(), 0);
    EXPECT_EQ(GameManager::GetSoundState(), 1);

    // The first tap comes before the links are set. The list at the end holds exactly one entry,
    // so neither that tap nor the file address opened anything.
    Play("tap BtnCommunity");
    engine::Use<engine::Settings>().links = {{"community", "https://example.org/a"}, {"fanpage", "file:///etc/passwd"}};
    Play("tap BtnCommunity; tap BtnFanpage");
    EXPECT_EQ(engine::Use<engine::Device>().openedLinks, std::vector<std::string>{"https://example.org/a"});
}

TEST_F(SettingsPopupTest, TheBackKeyClosesTheExitPromptFirstAndWorksAfterASignIn) {
    Play("allow gameServer");
    // The first back closes just the prompt, which leaves BtnSignIn within reach; the second one
    // closes the settings.
    Play("menu; tap BtnSettings; tap BtnQuit; back; gone ExitPrompt 0; tap BtnSignIn; back; gone PopupSetting 0");
    Play("tap BtnSettings; tap BtnQuit");
    m_Game.Run("tap ExitPrompt/Frame/Body/BtnYes");
    EXPECT_TRUE(engine::Use<engine::Device>().wantsToQuit);
}

TEST_F(SettingsPopupTest, ANewLanguageLeavesNoLabelInTheOldOne) {
    std::vector<std::string> lines;
    m_Game.CaptureAnswers(lines);
    const auto labels = [&] {
        // The game goes on adding its answers to this vector, so it is emptied before each tree.
        lines.clear();
        m_Game.Run("tree");
        // Countdowns move on.
        for (std::string& line : lines) std::erase_if(line, [](char c) { return c >= '0' && c <= '9'; });
        return engine::Join(lines, "\n");
    };
    Play("menu; tap BtnSettings; tap Languages; tap Option6");
    // Taken with the settings still open, then compared with the same popup drawn from scratch
    // after a restart. A label that missed the change of language would differ between the two.
    const auto redrawn = labels();
    Play("restart; menu; tap BtnSettings");
    EXPECT_EQ(GameData::Instance()->GetCurrentLanguage(), LANGUAGE_ID::RU);
    EXPECT_EQ(redrawn, labels());
}

TEST_F(SettingsPopupTest, TheVipBenefitsFollowANewLanguage) {
    Play("menu; tap BtnSettings; tap Languages; tap Option6; back; tap BtnVIP; until Content/Benefit");
    ASSERT_EQ(GameData::Instance()->GetCurrentLanguage(), LANGUAGE_ID::RU);
    // The expected text is built here, after the switch, because GameText answers in the language
    // that is current when it is called.
    Play("expect Content/Benefit " + engine::Format(GameText(111), GameData::GetBonusGoldByVip(1)));
}

TEST_F(SettingsPopupTest, TheRatingKeepsItsAnswerAndAGiftCodeIsTrimmed) {
    Play(
        "set dev-keys; set scene DevPrompts; restart; until BtnRating; wait 2; tap BtnRating; tap "
        "PopupRateGame/Frame/BtnClose");
    EXPECT_EQ(Profile().RG, 0);
    Play("tap BtnRating; tap BtnYes");
    EXPECT_EQ(Profile().RG, 1);
    // The prompt stays up after Yes, so No can be tapped without opening it again; No then closes
    // it.
    Play("tap BtnNo; gone PopupRateGame 0");
    EXPECT_EQ(Profile().RG, 2);

    Play("tap BtnGiftCode; tap Code; type \"  GEMS \"; tap BtnSend");
    EXPECT_EQ(Object::Find("PopupGiftCode")->GetComponent<PopupGiftCode>()->giftCode, "GEMS");
    Play("back; gone PopupGiftCode 0");
}

}  // namespace
}  // namespace game
