/*
 * Tests the talent tree, the choice of hero and the courier popup by tapping through them and
 * checking what was paid, what was saved and what the next match uses. Prices are read from the
 * game's data where possible, and the player gets the exact sum or one unit less, so a wrong or
 * double charge shows up in the remainder. Restarts between purchase and check prove that a change
 * was saved. Each fixture's Open brings up its popup, and the tests then act on the open popup
 * through scripts or direct calls.
 */
#include "config/GameData.h"
#include "core/GameTypes.h"
#include "core/OpenPopup.h"
#include "core/StatType.h"
#include "core/UIID.h"
#include "engine/ui/Text.h"
#include "match/flow/IngameManager.h"
#include "match/hero/Character.h"
#include "match/pets/Courier.h"
#include "match/weapons/Weapon.h"
#include "profile/CharacterProfileData.h"
#include "profile/EquipmentItemData.h"
#include "support/MenuTest.h"
#include "ui/menus/widgets/RawImageRaycaster.h"
#include "ui/popups/heroes/PopupCharacter.h"
#include "ui/popups/heroes/PopupSkillTree.h"
#include "ui/popups/heroes/PopupStats.h"

namespace game {
namespace {

class TalentTest : public MenuTest {
protected:
    // The price of reaching `level`, not of leaving it: a talent at 0 pays Price(1), and one at 19
    // pays Price(20).
    static const TalentUpgradePrice& Price(int level) {
        return *GameData::Instance()->GetTalentUpgradePriceConfig(level);
    }

    void Open(BigNumber gold, int points) {
        // Spends whatever gold there is first, so that the player holds exactly the given sum. All
        // this precedes the popup, which is then opened with these amounts in place.
        Profile().ConsumeGold(Profile().GetGold());
        Profile().AddGold(gold);
        Profile().sp = points;
        OpenPrepared<PopupSkillTree>(UIID::POPUP_SKILLTREE);
        m_Game.Wait(kSettleTime);
    }
};

TEST_F(TalentTest, IsPaidForOnceAndOpensTheNext) {
    Play("menu");
    // Enough for two levels, so that a second charge could go through and would be noticed.
    Open(Price(1).price + Price(2).price, Price(1).point + Price(2).point);
    Play("tap BtnLearn;tap BtnKeep;expect Talent11/Label 0/20;tap BtnLearn;tap BtnConfirmLearn");
    // Confirms a second time, past the button. The level must stay at 1 and the price of level 2
    // must remain untouched.
    Object::FindComponent<PopupSkillTree>()->OnConfirmLearn();
    Play("expect Talent11/Label 1/20;expect Talent12/Label 0/20");
    EXPECT_DOUBLE_EQ(Profile().GetGold().ToDouble(), Price(2).price.ToDouble());
    EXPECT_EQ(Profile().sp, Price(2).point);
}

TEST_F(TalentTest, IsOfferedOnlyAtItsOwnPriceAndBelowTheLastLevel) {
    // One talent stands a level below the last, the other at the last.
    Profile().GetSkillDataByID(21)->p = 19;
    Profile().GetSkillDataByID(31)->p = 20;
    Play("menu");
    const TalentUpgradePrice& last = Price(20);
    // First one gold short with enough points, then one point short with enough gold: either
    // shortage alone must keep the confirmation away.
    for (const auto& [gold, points] :
         {std::pair(last.price - BigNumber(1), last.point), {last.price, last.point - 1}}) {
        Open(gold, points);
        Object::FindComponent<PopupSkillTree>()->OnSkillUpgrade(Profile().GetSkillDataByID(21));
        EXPECT_FALSE(IsShown("BtnConfirmLearn"));
        Play("back");
    }
    Open(last.price, last.point);
    // A talent at its last level has no next price to show.
    Play("tap Talent31");
    EXPECT_FALSE(IsShown("GoldCost"));
    Play("tap Talent21/Raise;tap BtnConfirmLearn;expect Talent21/Label 20/20");
    EXPECT_EQ(Profile().sp, 0);
}

TEST_F(TalentTest, TalentsAndCouriersRaisedFromTheInventorySurviveARestart) {
    Profile().lv = 5;
    Profile().AddGold(Price(1).price);
    Profile().sp = Price(1).point;
    Profile().cf = Profile().GetCourierByID(1)->GetCost();
    Play("menu;tap TabInventory;tap BtnTalents;tap BtnLearn;tap BtnConfirmLearn;back");
    Play("tap SlotCourier;tap BtnFeed;restart;until StartMenu");
    // With one talent learnt, the whole attack bonus is that talent's value at level 1.
    EXPECT_EQ(Profile().GetStatValueFromSkillData(StatType::ATK),
              GameData::Instance()->GetSkillConfig(11)->GetValue(1));
    EXPECT_EQ(Profile().GetEquipedCourierData()->lv, 2);
    EXPECT_EQ(Profile().sp + Profile().cf, 0);
}

TEST_F(TalentTest, OutlastsARestartAndCountsInTheNextMatch) {
    const auto damageInAMatch = [this] {
        Play("match CAMPAIGN 1 1 NORMAL");
        return IngameManager::Instance()->CurrentCharacter()->GetWeapons().front()->GetDamage().ToDouble();
    };
    // Measured before the talent is learnt; the same match is then started again after the restart
    // for comparison.
    const double before = damageInAMatch();
    Play("menu");
    Open(Price(1).price, Price(1).point);
    Play("tap BtnLearn;tap BtnConfirmLearn;restart;until StartMenu");
    EXPECT_EQ(Profile().sp, 0);
    EXPECT_GT(damageInAMatch(), before);
}

using HeroChooserTest = MenuTest;

TEST_F(HeroChooserTest, TheInventoryAndTheNextMatchFollowTheChoice) {
    Profile().UnlockCharacter(CharacterType::HANK, false);
    // The weapon levels tell the heroes apart: the slot reads Lv 7 for LARZ and Lv 1 for HANK.
    Profile().GetSelectedWeaponByCharacter(static_cast<int>(CharacterType::LARZ))->lv = 7;
    Play("menu;tap TabInventory;tap HeroRow/LARZ");
    EXPECT_EQ(Profile().sldc, CharacterType::LARZ);
    Play("tap HeroRow/HANK;expect SlotWeapon Lv 1");
    EXPECT_EQ(Profile().sldc, CharacterType::HANK);

    Play("tap BtnChangeHero;tap OwnedHeroes/OwnedHero;tap BtnChooseHero;expect SlotWeapon Lv 7");
    Play("restart;until StartMenu;match CAMPAIGN 1 1 NORMAL");
    EXPECT_EQ(IngameManager::Instance()->CurrentCharacter()->GetCharacterType(), CharacterType::LARZ);
}

TEST_F(HeroChooserTest, ChangesTheHeroOnlyWhenConfirmed) {
    Profile().UnlockCharacter(CharacterType::ADA, false);
    Play("menu");
    // Backing out comes first, while ADA is still the selected hero. The confirmed round moves the
    // selection to the first owned hero, whose health the stats popup must then show.
    for (const bool confirms : {false, true}) {
        OpenPrepared<PopupCharacter>(UIID::POPUP_CHARACTER, CharacterType::ADA);
        Play("until OwnedHeroes;tap OwnedHeroes/OwnedHero");
        Play(confirms ? "tap BtnChooseHero" : "back");
        EXPECT_EQ(Profile().sldc, confirms ? Profile().ucpd[0]->cid : CharacterType::ADA);
    }
    OpenPrepared<PopupStats>(UIID::POPUP_STATS, Profile().sldc);
    Play("until PopupStats;expect HP/Value " + Profile().ucpd[0]->GetTotalHP().ToString3());
}

TEST_F(HeroChooserTest, ADragTurnsTheHeroOnlyWhereNothingCoversIt) {
    Play("menu");
    OpenPrepared<PopupCharacter>(UIID::POPUP_CHARACTER, Profile().sldc);
    const Ref<Object> hero = Object::FindComponent<RawImageRaycaster>()->m_Source;
    const Quat before = hero->Rotation();
    Play("wait 0; drag Raycast 300 0");
    EXPECT_NE(hero->Rotation(), before);

    GUIManager::Instance()->ShowMessage(PopupMessageType::OK, "", "");
    // Read again, since the first drag has already turned the hero. The message now lies over him,
    // and the same drag must leave him as he is.
    const Quat covered = hero->Rotation();
    Play("wait 0; drag Raycast 300 0");
    EXPECT_EQ(hero->Rotation(), covered);
}

class CourierPopupTest : public MenuTest {
protected:
    void Open() {
        Play("menu");
        OpenPopup(UIID::POPUP_COURIER);
        Play("until CourierTiles");
    }
};

TEST_F(CourierPopupTest, FeedingTakesTheFoodAndEndsInFlight) {
    Profile().cu[0].lv = 9;
    Open();
    // Read at level 9, so this is the cost of the step to level 10.
    const int cost = Profile().GetCourierByID(1)->GetCost();
    Profile().cf = cost - 1;
    Play("tap BtnFeed;until PopupMessage;back;expect CourierLevel 9");
    EXPECT_EQ(Object::Find("PopupCourier")->Descendant("Eagle")->LocalScale(), Vec3(1));

    // Makes the food exactly twice the cost: with a cost of 100, 99 becomes 200. One feeding must
    // then leave 100.
    Profile().cf += 1 + cost;
    Play("tap BtnFeed;expect CourierName Eagle;expect CourierLevel 10");
    EXPECT_EQ(Profile().cf, cost);
    EXPECT_TRUE(Object::Find("Studio")->Descendant("Eagle")->Child("Grown")->IsActive());
}

TEST_F(CourierPopupTest, FeedingAndUnequippingOutlastARestart) {
    Open();
    Profile().cf = Profile().GetCourierByID(1)->GetCost();
    Play("tap BtnFeed;tap BtnEquipCourier;restart;until StartMenu;match CAMPAIGN 1 1 NORMAL");
    EXPECT_EQ(Profile().GetCourierByID(1)->lv, 2);
    EXPECT_EQ(Profile().cf, 0);
    EXPECT_FALSE(Object::FindComponent<Courier>());

    // Leaves the match for the menu. The same button that unequipped the courier now equips it
    // again.
    Open();
    Play("tap BtnEquipCourier;match CAMPAIGN 1 1 NORMAL");
    EXPECT_TRUE(Object::FindComponent<Courier>());
}

TEST_F(CourierPopupTest, ABoughtCourierOutlastsARestartAndFollowsIntoTheNextMatch) {
    Open();
    // Gives the second tile a name that a script can tap. The tiles have to exist, so this follows
    // Open.
    Object::Find("CourierTiles")->ChildAt(1).SetName("HawkTile");
    Profile().cc = 5000;
    Play("tap HawkTile;tap BtnBuyGem;tap BtnEquipCourier;restart;until StartMenu;match CAMPAIGN 1 1 NORMAL");
    EXPECT_TRUE(Profile().HasCourier(2));
    EXPECT_EQ(Profile().cc, 0);
    const auto courier = Object::FindComponent<Courier>();
    ASSERT_TRUE(courier);
    EXPECT_EQ(courier->GetObject().Name(), "2_Hawk");
}

// The message names what is short, and its yes opens the shop at what sells it.
TEST_F(CourierPopupTest, AShortageSaysWhatIsShortAndLeadsToWhereItIsSold) {
    // The cases run in order on one profile, so what one of them changes is still in force in the
    // next. Lambdas without captures fit the plain function pointer.
    const struct {
        const char* shortOf;
        void (*shape)();
        const char* buttons;
        int text;
        const char* band;
    } cases[] = {
        {"gems", [] { Profile().cc = 0; }, "tap HawkTile;tap BtnBuyGem", 89, "ToGems"},
        {"food", [] { Profile().cf = 0; }, "tap BtnFeed", 5270, "ToOffers"},
        // The shop would open at the sale's band.
        {"food, with a sale on",
         [] {
             Profile().STID = "done";
             Profile().SID = "gempack4_sale";
             Profile().TSS.reset();
         },
         "tap BtnFeed", 5270, "ToOffers"},
        // Last, for it gives up the first courier.
        {"gold",
         [] {
             Profile().cu.clear();
             // The equipped courier is cleared as well, so that the profile does not name one that
             // is no longer owned.
             Profile().cce = PlayerProfile::kNoCourier;
             Profile().ConsumeGold(Profile().GetGold());
         },
         "tap BtnBuyGold", 129, "ToGold"},
    };
    for (const auto& shortage : cases) {
        // The shortage is set before the popup opens, and the tile is renamed in each round
        // because the popup is opened anew.
        shortage.shape();
        Open();
        Object::Find("CourierTiles")->ChildAt(1).SetName("HawkTile");
        Play(fmt::format("{};until PopupMessage", shortage.buttons));
        EXPECT_EQ(Object::Find("PopupMessage")->Descendant("Message")->GetComponent<engine::Text>()->GetText(),
                  GameText(shortage.text))
            << shortage.shortOf;
        Play(fmt::format("tap PopupMessage/Frame/Yes;wait 1;until {}/Selected 0", shortage.band));
    }
}

TEST_F(CourierPopupTest, IsBoughtAtItsPriceAndThenEquipped) {
    Open();
    Object::Find("CourierTiles")->ChildAt(1).SetName("HawkTile");
    // One gem short of the price of 5,000: the message appears and nothing is bought.
    Profile().cc = 4999;
    Play("tap HawkTile;tap BtnBuyGem;until PopupMessage;back");
    EXPECT_FALSE(Profile().HasCourier(2));

    Profile().cc = 5000;
    Play("tap BtnBuyGem");
    EXPECT_EQ(Profile().cc, 0);
    // Buying alone does not change the equipped courier, which is still the first.
    EXPECT_EQ(Profile().cce, 1);
    // Kept across both taps, so the same model is seen to appear on equipping and to vanish on
    // unequipping.
    const Ref<Object> besideHero = Object::Find("Studio")->Descendant("Hawk");
    Play("tap BtnEquipCourier;expect BtnEquipCourier/Label Unequip");
    EXPECT_TRUE(besideHero->IsActive());
    Play("tap BtnEquipCourier");
    EXPECT_EQ(Profile().cce, PlayerProfile::kNoCourier);
    EXPECT_FALSE(besideHero->IsActive());
}

}  // namespace
}  // namespace game
