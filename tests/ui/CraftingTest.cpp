/*
 * Crafts a helmet through the real screen and checks what is taken, what is stored and what the
 * new item is worth in a match. The fixture's constructor hands out the ingredients before any
 * menu opens, and PlaceAll then brings the screen to the point where one tap on BtnCraft decides.
 * The spares are held by pointer, so a test can still ask for each one after the craft has used it
 * up.
 */
#include "config/GameData.h"
#include "core/GameTypes.h"
#include "core/Keys.h"
#include "engine/storage/Prefs.h"
#include "match/flow/IngameManager.h"
#include "match/hero/Character.h"
#include "profile/EquipmentItemData.h"
#include "support/InventoryTest.h"
#include "ui/menus/crafting/UIPanelItemCraftList.h"

namespace game {
namespace {

/// A player with five spare helmets, a recipe for helmets and exactly the fee.
class CraftingTest : public InventoryTest {
protected:
    CraftingTest() {
        m_Game.Allow("Out Of Coin");
        Profile().lv = 8;
        Profile().AddRecipe(RecipeType::Helmet, CharacterType::ALL, 1);
        for (int i = 0; i < 5; ++i)
            m_Spares.push_back(Profile().GetEquipmentItemByInventoryID(Profile().AddNewHelmet(51, 1, 1)));
        Profile().ConsumeGold(Profile().GetGold());
        // The fee is that of the first four spares. All five were added with the same arguments,
        // so it fits any four of them.
        Profile().AddGold(GameData::Instance()->GetCraftingFee({m_Spares.begin(), m_Spares.begin() + 4}));
    }

    // Looks the tile up by inventory ID, so the crafting list must already be on screen.
    void TapSpare(int index) {
        TapObject(Object::FindComponent<UIPanelItemCraftList>()->GetUIItem(m_Spares[index]->id)->GetObject());
    }

    void PlaceAll() {
        Play("menu;tap TabCrafting;tap CurrentRecipe");
        // The choice gets a name here because the script finds its targets by name.
        Object::Find("RecipeChoices")->ChildAt(2).SetName("Helmets");
        Play("tap Helmets");
        // Four slots take the first four helmets, and the fifth tap must change nothing.
        for (int index = 0; index < 5; ++index) TapSpare(index);
    }

    // Compares pointers, not contents, so it holds only until a restart loads the profile anew.
    static bool Owns(const std::shared_ptr<EquipmentItemData>& item) { return std::ranges::count(Profile().eqi, item); }
    static int Recipes() { return Profile().GetRecipeAmount(RecipeType::Helmet, CharacterType::ALL); }

    GameData::CraftingInputs m_Spares;
};

TEST_F(CraftingTest, OpensAfterLevelEight) {
    Profile().lv = 7;
    Play("menu;tap TabCrafting;expect CraftLock/Need Pass level 8 to unlock this feature.;tap TabBattle");
    Profile().lv = 8;
    Play("tap TabCrafting;expect CurrentRecipe/Label x0");
    EXPECT_FALSE(IsShown("CraftLock"));
}

TEST_F(CraftingTest, TakesFourItemsARecipeAndTheFeeOnceAndSavesAtOnce) {
    PlaceAll();
    // Emptying the second slot frees spare 1, and spare 4 then takes its place. The craft
    // therefore uses spares 0, 2, 3 and 4.
    Play("tap Slot2/Placed;expect Common/Rate 0.0%");
    EXPECT_FALSE(IsShown("Fee"));
    TapSpare(4);
    const size_t owned = Profile().eqi.size();
    m_Game.Run("tap BtnCraft");

    const auto saved = PlayerProfile::FromJsonString(engine::Prefs::GetString(Keys::key_profile));
    // Four go and one comes, hence three fewer.
    EXPECT_EQ(saved->eqi.size(), owned - 3);
    EXPECT_EQ(saved->GetRecipeAmount(RecipeType::Helmet, CharacterType::ALL), 0);
    EXPECT_EQ(Profile().GetGold().ToInt(), 0);
    EXPECT_EQ(Profile().eqi.back()->dvt, EquipmentType::HELMET);
    for (int index = 0; index < 5; ++index) EXPECT_EQ(Owns(m_Spares[index]), index == 1);

    Play("until BtnCollect 8");
    EXPECT_TRUE(IsShown("Stat1"));
    EXPECT_FALSE(IsShown("Stat2"));
    Play("tap BtnCollect;expect CurrentRecipe/Label x0");
    EXPECT_EQ(Profile().tch, 1);
    EXPECT_TRUE(Object::FindComponent<UIPanelItemCraftList>()->GetUIItem(Profile().eqi.back()->id));
}

TEST_F(CraftingTest, TheNewItemOutlastsARestartAndCountsInTheNextMatchOnceWorn) {
    const auto hitPointsInAMatch = [this] {
        Play("match CAMPAIGN 1 1 NORMAL");
        return IngameManager::Instance()->CurrentCharacter()->GetMaxHP().ToDouble();
    };
    const size_t owned = Profile().eqi.size();
    PlaceAll();
    Play("tap BtnCraft");
    // The ID is kept rather than the pointer, since the restart replaces the profile and its
    // items.
    const int id = Profile().eqi.back()->id;
    Play("restart;until StartMenu");
    EXPECT_EQ(Profile().eqi.size(), owned - 3);
    // One sum checks both, as neither the recipes nor the gold can fall below zero.
    EXPECT_EQ(Recipes() + Profile().GetGold().ToInt(), 0);
    const Item crafted = Profile().GetEquipmentItemByInventoryID(id);
    ASSERT_TRUE(crafted);

    // The draw may be the very helmet that the hero wears.
    crafted->lv = 30;
    // Measured with the new helmet already raised but not yet worn, so only wearing it can explain
    // the gain.
    const double before = hitPointsInAMatch();
    Play("menu;tap TabInventory");
    TapItem("SpareItems", crafted);
    Play("tap BtnEquip");
    EXPECT_GT(hitPointsInAMatch(), before);
}

TEST_F(CraftingTest, TakesNothingWhenAnythingIsMissing) {
    PlaceAll();
    // Three attempts follow, each lacking one thing: a single gold, then the recipe, then a helmet
    // that the hero has put on after it was placed. What was missing before is given back each
    // time, so that only the new lack can stop the craft.
    Profile().ConsumeGold(1);
    Play("tap BtnCraft;until PopupMessage;back");
    EXPECT_EQ(Recipes(), 1);

    Profile().AddGold(1);
    const BigNumber gold = Profile().GetGold();
    Profile().ClearRecipe();
    Play("tap BtnCraft;until PopupMessage;back");

    Profile().AddRecipe(RecipeType::Helmet, CharacterType::ALL, 1);
    Profile().EquipHelmet(CharacterType::LARZ, m_Spares[0]->id);
    Play("tap BtnCraft");
    EXPECT_EQ(Recipes(), 1);
    EXPECT_EQ(Profile().GetGold(), gold);
    // The worn helmet counts too, because equipped items stay in the same list.
    EXPECT_TRUE(std::ranges::all_of(m_Spares, Owns));
    EXPECT_EQ(Profile().tch, 0);
}

}  // namespace
}  // namespace game
