/*
 * Checks the screens that hand out rewards: what they grant, when they store it, and what a tap or
 * the back key may do meanwhile. The fixture opens the menu first, because popups and the
 * templates placed by Show need its canvas. Some tests call a popup's handler directly, to get
 * past the state of its button, while others go through scripted taps like a player.
 */
#include "core/GameManager.h"
#include "core/GameTypes.h"
#include "core/OpenPopup.h"
#include "core/SimplePool.h"
#include "core/UIID.h"
#include "engine/ui/Button.h"
#include "support/MenuTest.h"
#include "ui/menus/widgets/PanelReward.h"
#include "ui/menus/widgets/UIEndgameRewards.h"
#include "ui/popups/match/PopupEndgameReward.h"
#include "ui/popups/offers/PopupOutOfEnergy.h"
#include "ui/popups/rewards/Flyer.h"

namespace game {
namespace {

class RewardScreensTest : public MenuTest {
protected:
    RewardScreensTest() {
        Profile().lv = 5;
        Play("menu");
    }
    static Ref<Object> Show(std::string_view path) {
        return engine::Instantiate(engine::Templates::Load(path), GUIManager::Instance()->GetMainCanvas());
    }
};

TEST_F(RewardScreensTest, AnEnergyRefillIsPaidFirstAndOnce) {
    Profile().ConsumeEnergy(50);
    // One gem less than the refill costs: below, 250 gems drop to 150, so the price is 100.
    Profile().cc = 99;
    OpenPopup(UIID::POPUP_OUT_OF_ENERGY);
    const auto popup = Object::FindComponent<PopupOutOfEnergy>();
    popup->OnBuyEnergyByGem();
    EXPECT_FALSE(Profile().IsMaxEnergy());

    Profile().cc = 250;
    // The gems would pay for both calls. Only the first may charge, or 50 would be left instead of
    // 150.
    popup->OnBuyEnergyByGem();
    popup->OnBuyEnergyByGem();
    EXPECT_TRUE(Profile().IsMaxEnergy());
    EXPECT_EQ(Profile().GetGem(), 150);

    Profile().ConsumeEnergy(5);
    OpenPopup(UIID::POPUP_OUT_OF_ENERGY);
    Play("wait 0; tap BtnWatch; gone PopupOutOfEnergy");
    EXPECT_EQ(Profile().GetCurrentEnergy(), Profile().GetMaxEnery());
}

TEST_F(RewardScreensTest, TheEndGameBundleIsGrantedOnlyForAWholeVideo) {
    ASSERT_TRUE(Profile().IsGoodToShowEndGameReward());
    int closings = 0;
    OpenPrepared<PopupEndgameReward>(UIID::POPUP_END_GAME_REWARDS, [&] { ++closings; });
    const BigNumber gold = Profile().GetGold();
    const size_t items = Profile().eqi.size();

    Play("wait 0; tap BtnWatch; tap CloseVideo; wait 4");
    EXPECT_EQ(Profile().GetGold(), gold);

    // The periodic save waits five seconds after this one, so only the grant's own save can write.
    Profile().SaveDataToLocal(false);
    Play("tap BtnWatch; until BtnClaim");
    // Checked before BtnClaim is tapped, so the bundle has to be in the store by the time that the
    // button appears.
    EXPECT_EQ(UnstoredChange(), "") << "the bundle is stored at once";
    Play("tap BtnClaim");
    EXPECT_GT(Profile().GetGold(), gold);
    EXPECT_GT(Profile().eqi.size(), items);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(Profile().IsGoodToShowEndGameReward());
}

TEST_F(RewardScreensTest, ThePanelRevealsItsTilesBeforeItCanBeClosed) {
    const auto panel = Show("UI/PanelReward");
    panel->GetComponent<PanelReward>()->StartShow(ItemPackages(4, ItemPackage::Make(ItemType::GEM, 7)), true, 15);
    const auto ok = panel->Descendant("BtnOK")->GetComponent<engine::Button>();
    m_Game.Wait(0.6);
    EXPECT_EQ(panel->Child("Frame/Body/Success/Tray/List/Content")->ChildCount(), 3);
    // At this moment three of the four tiles are out, and the button has to stay off until the
    // reveal is done.
    EXPECT_FALSE(ok->IsInteractable());
    Play("expect PanelReward x7; expect PanelReward +15; tap BtnOK");
    // The reference turns false once its object is destroyed, so this shows that OK removed the
    // panel.
    EXPECT_FALSE(panel);
}

TEST_F(RewardScreensTest, NeitherTheBackKeyNorTheNextTapReachesThePopupThatThePanelCovered) {
    Profile().AddVipPoint(100);
    Play("tap BtnVIP; tap PopupVip/Frame/Body/BtnClaim; wait 1; back");
    EXPECT_TRUE(IsShown("BtnOK"));
    EXPECT_TRUE(IsShown("PopupVip")) << "the back key closed the popup under the panel";

    // The second tap of a double tap on OK, on what the panel hid until then.
    m_Game.Run("tap BtnOK");
    m_Game.Run("tap BtnCard");
    Play("wait 0");
    EXPECT_FALSE(IsShown("PopupPrivilegeCard"));
    // The same tap works a moment later, which proves that the first one was swallowed and that
    // BtnCard was not simply dead.
    Play("tap BtnCard");
    EXPECT_TRUE(IsShown("PopupPrivilegeCard"));
}

TEST_F(RewardScreensTest, RewardsAreTaggedAndSpareRowsHidden) {
    const auto gold = ItemPackage::Make(ItemType::GOLD, 5);
    EXPECT_EQ(UIEndgameRewards::TagOf(*gold), RewardTag::None);
    Profile().SetPremium(PremiumMember::WEEK, true);
    EXPECT_EQ(UIEndgameRewards::TagOf(*gold), RewardTag::Premium);
    // Premium is still on here, so this also shows that the first clear outranks it.
    gold->i4 = 100;
    EXPECT_EQ(UIEndgameRewards::TagOf(*gold), RewardTag::FirstClear);

    const auto list = Show("UI/Match/Rewards");
    list->GetComponent<UIEndgameRewards>()->Setup({gold, gold, gold});
    // The second Setup reuses a list that has already shown three rows. If the spare ones stayed
    // visible, the count would be 3.
    list->GetComponent<UIEndgameRewards>()->Setup({gold});
    EXPECT_EQ(list->GetComponentsInChildren<UIEndgameReward>().size(), 1u);
}

TEST_F(RewardScreensTest, AFlyerIsBackInItsPoolWhenItReportsItsArrival) {
    const auto icon = SimplePool::Spawn(engine::Templates::Load("UI/Widgets/FlyingReward"), engine::kZero);
    int arrivals = 0;
    const auto arrive = [&] {
        ++arrivals;
        // Checked inside the callback because the order counts: the icon has to be back in the
        // pool before the arrival is reported. A check after the wait could not tell which came
        // first.
        EXPECT_FALSE(icon->IsActive());
    };
    icon->GetComponent<Flyer>()->FlyToTargetOneSide({2, 8, 0}, arrive, false, 1, 0.3f);
    m_Game.Wait(0.95);
    EXPECT_EQ(arrivals, 0);
    m_Game.Wait(1.6);
    EXPECT_EQ(arrivals, 1);
}

}  // namespace
}  // namespace game
