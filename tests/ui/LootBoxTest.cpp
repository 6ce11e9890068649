/*
 * Opens loot boxes in every way the menu offers and checks what is paid, what is revealed and that
 * nothing is paid or opened twice. The tests set the profile's counters, tap through the box page
 * and read the counters back. While a reveal runs the back key is held, and the tests take that
 * flag as the sign of it. The last test needs no game: it checks how drawn items are merged and
 * ordered for display.
 */
#include "core/GUIManager.h"
#include "core/GameManager.h"
#include "core/GameTypes.h"
#include "profile/EquipmentItemData.h"
#include "support/MenuTest.h"
#include "ui/popups/boxes/BoxButtons.h"
#include "ui/popups/boxes/PopupBox.h"

namespace game {
namespace {

class LootBoxTest : public MenuTest {
protected:
    LootBoxTest() {
        // Starts from nothing, so each test owns just what it sets itself.
        Profile().cc = Profile().nb = Profile().eb = Profile().lb = 0;
        m_Game.Allow("Out Of Gem");
    }

    // The held back key must be released when a reveal ends or is cut off; otherwise the player
    // could no longer go back.
    static bool IsRevealing() { return GUIManager::Instance()->IsHoldBackkey; }
};

TEST_F(LootBoxTest, ABoxIsPaidWithABoxThenWithGemsOrNotAtAll) {
    Profile().eb = 1;
    Profile().cc = 599;
    Play("menu; tap BtnBox; tap BtnViewEpic");
    EXPECT_EQ(Profile().eb, 1) << "the overview only shows the panel";

    Play("tap BtnOpenEpic; tap BtnOpenEpic; back; gone Blocker");
    EXPECT_EQ(Profile().eb, 0);
    EXPECT_EQ(Profile().cc, 599) << "the second tap fell during the reveal";

    // The periodic save waits five seconds after this one, so only the opening's own save can write.
    Profile().SaveDataToLocal(false);
    Play("tap BtnOpenEpic");
    EXPECT_EQ(UnstoredChange(), "") << "the gems and what the box held are stored at once";
    Play("gone Blocker");
    EXPECT_EQ(Profile().cc, 299);
    // 299 is one short of the 300 just paid, so a message opens instead of a reveal, and the box
    // must be back at its resting scale.
    Play("tap BtnOpenEpic; until PopupMessage 0; back");
    EXPECT_FALSE(IsRevealing());
    EXPECT_EQ(Object::Find("PopupBox")->Descendant("Epic")->Descendant("Box")->LocalScale().x, 2.5f);
}

TEST_F(LootBoxTest, TenBoxesAreCheckedAgainAtTheYes) {
    Profile().cc = 450;
    Play("menu; tap BtnBox; tap NormalCard/Model; tap BtnBuyTenNormal; tap Cancel; tap BtnBuyTenNormal");
    // Drops the balance below the price while the question is still open, so the check made before
    // the question no longer holds.
    Profile().cc = 449;
    Play("tap Yes");
    EXPECT_FALSE(IsRevealing());

    Profile().cc = 450;
    Play("tap BtnBuyTenNormal; tap Yes");
    EXPECT_TRUE(IsRevealing());
    EXPECT_LT(Profile().cc, 450);
}

TEST_F(LootBoxTest, KeysOpenALegendBoxAndACutOffRevealLetsGo) {
    Profile().lbk = 20;
    Play("menu; tap BtnBox; expect Keys 20/20; tap BtnViewLegend; tap BtnOpenLegend");
    EXPECT_LT(Profile().lbk, 20);
    EXPECT_TRUE(IsRevealing());

    // Leaving the page in the middle of a reveal must end it: both the blocker and the hold on the
    // back key have to go.
    Play("tap BtnGold; tap TabBattle; tap BtnBox");
    EXPECT_FALSE(IsRevealing());
    EXPECT_FALSE(IsShown("Blocker"));
}

TEST_F(LootBoxTest, AVideoPaysForOneBox) {
    Play("restart 1; menu; tap BtnBox; tap BtnFree; until VideoCard; gone VideoCard 40");
    EXPECT_TRUE(IsRevealing());
    Play("gone Blocker; until BtnOpenNormal 0");
    // Reports a second success without a second video. The search includes inactive objects
    // because the button may be hidden by now.
    Object::Find("PopupBox")->GetComponentInChildren<UIButtonBoxVideo>(engine::Include::Inactive)->OnWatchSuccess();
    EXPECT_FALSE(IsRevealing());
}

TEST_F(LootBoxTest, TheBoxOfAWonLevelOpensOnce) {
    Play("menu");
    GameManager::Instance()->OnOpenBoxVideoReward(BoxType::VIDEO);
    EXPECT_TRUE(IsRevealing());
    // Coming back to the page must not open the rewarded box again.
    Play("gone Blocker; tap BtnGold; tap TabBattle; tap BtnBox");
    EXPECT_FALSE(IsRevealing());
    Play("tap Video/BtnBack; gone PopupBox 0");
}

TEST_F(LootBoxTest, TenEpicBoxesAlwaysHoldAnEpicItem) {
    Play("menu; tap BtnBox");
    const auto isEpic = [](const auto& item) { return item->GetRarity() == Rarity::EPIC; };
    // The contents are drawn by chance, so one lucky round would prove little; each of the thirty
    // must add at least one epic item.
    for (int round = 0; round < 30; ++round) {
        const auto before = std::ranges::count_if(Profile().eqi, isEpic);
        Object::FindComponent<PopupBox>()->StartOpenX10(BoxType::EPIC);
        EXPECT_GT(std::ranges::count_if(Profile().eqi, isEpic), before);
    }
}

TEST(LootBoxListTest, WhatStacksIsMergedAfterTheRest) {
    using enum ItemType;
    using Entries = std::vector<std::pair<ItemType, int>>;
    ItemPackages drawn;
    // The two gold entries become 5 + 7 = 12, the food of amount 0 is dropped, and armour, which
    // does not stack, comes first. Energy, gold and gems follow in a fixed order that differs from
    // the order drawn.
    for (const auto& [kind, amount] : Entries{{GEM, 2}, {GOLD, 5}, {ARMOR, 1}, {FOOD, 0}, {GOLD, 7}, {ENERGY, 3}}) {
        drawn.push_back(ItemPackage::Make(kind, amount));
    }
    Entries shown;
    for (const auto& entry : PopupBox::SortedList(drawn)) shown.emplace_back(entry->it, entry->am);
    EXPECT_EQ(shown, (Entries{{ARMOR, 1}, {ENERGY, 3}, {GOLD, 12}, {GEM, 2}}));
}

}  // namespace
}  // namespace game
