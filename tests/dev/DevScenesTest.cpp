/*
 * Plays through the development scenes by script and checks the weapons in the profile behind
 * them. Each test prepares the profile before Open, since the screens show the weapons owned by
 * then, and picks tiles by inventory id through TileOf instead of by their place on the screen.
 */
#include "core/GameTypes.h"
#include "dev/weapons/CraftInfoPanel.h"
#include "dev/weapons/CraftingUI.h"
#include "dev/weapons/EquipmentUI.h"
#include "dev/weapons/InventoryUI.h"
#include "dev/weapons/WeaponTiles.h"
#include "engine/scene/Scenes.h"
#include "profile/EquipmentItemData.h"
#include "support/MenuTest.h"

namespace game {
namespace {

class DevScenesTest : public MenuTest {
protected:
    void Open(std::string_view scene) {
        engine::Scenes::Load(scene);
        // Waits for the loading screens to go, as they would cover what the script taps next.
        Play("gone PopupLoading; gone LoadingStart");
    }

    template <class Tile>
    static Tile& TileOf(int inventoryID) {
        const auto tiles = Object::Find("MainCanvas")->GetComponentsInChildren<Tile>();
        const auto found = std::ranges::find_if(tiles, [&](auto tile) { return tile->m_InventoryID == inventoryID; });
        // If no tile has the id, the index equals the size and at() throws instead of giving a
        // wrong tile.
        return *tiles.at(found - tiles.begin());
    }

    static int AddScattergun() { return Profile().AddNewWeapon(1, 1, 1); }
    static bool Owns(int inventoryID) { return Profile().GetWeaponByInventoryID(inventoryID) != nullptr; }
};

TEST_F(DevScenesTest, TheBulletRowIsCentredAcrossItsFacing) {
    Open("DevTrials");
    EXPECT_NEAR(Object::Find("CB_0")->Position().x, -0.25f, 1e-5);
    EXPECT_NEAR(Object::Find("CB_2")->Position().x, 0.25f, 1e-5);
}

TEST_F(DevScenesTest, KeysDoNothingUnlessTheyAreSwitchedOn) {
    Open("DevEffects");
    // The label still shows the first effect, so the key was ignored.
    Play("key X;expect EffectName [1] Impact_Spark");
}

TEST_F(DevScenesTest, AFuseStopsAtRankThreeAndSparesItsOwnAndTheCarriedWeapon) {
    Profile().UnlockCharacter(CharacterType::HANK, false);
    const int carried = AddScattergun(), spare = AddScattergun(), untouched = AddScattergun(), fused = AddScattergun();
    Profile().EquipWeapon(CharacterType::HANK, carried);
    Open("DevWeapons");
    Play("tap TabEquipment");
    // The last one selected is the one that gains the rank. The carried weapon is selected too but
    // must survive, so only spare is used up.
    for (const int id : {carried, spare, fused}) TileOf<UIItemInventory>(id).SelectInInventory();
    Play("tap BtnFuse");

    EXPECT_FALSE(Owns(spare));
    ASSERT_TRUE(Owns(carried) && Owns(untouched) && Owns(fused));
    WeaponData& weapon = *Profile().GetWeaponByInventoryID(fused);
    EXPECT_EQ(weapon.GetRank(), 3);
    // Far more than any rank needs, to show that the check itself stops at 3.
    weapon.SetRankValue(1'000'000);
    EquipmentUI::RankUpCheck(weapon);
    EXPECT_EQ(weapon.GetRank(), 3);
}

TEST_F(DevScenesTest, ACraftTradesTheSlottedWeaponsForOneAndShowsIt) {
    const int first = AddScattergun(), second = AddScattergun(), takenBack = AddScattergun();
    const size_t owned = Profile().eqi.size();
    // No weapon has this id, so the call must leave the inventory as it is.
    InventoryUI::RemoveItem(-5);
    Open("DevWeapons");
    Play("tap TabCraft");
    // The profile's front weapon and the second tap on first take no slot, which leaves first,
    // second and takenBack; Slot3 then gives the last one back.
    for (const int id : {Profile().eqi.front()->id, first, first, second, takenBack}) {
        TileOf<UIItemCraft>(id).AddToSlot();
    }
    Play("tap Slot3;expect Common 51;tap BtnCraft;until Result");

    EXPECT_FALSE(Owns(first) || Owns(second));
    EXPECT_TRUE(Owns(takenBack));
    // Two weapons are spent and one is made: owned - 2 + 1.
    EXPECT_EQ(Profile().eqi.size(), owned - 1);
    EXPECT_EQ(Object::Find("Crafted")->GetComponent<UIItemCraft>()->m_InventoryID, Profile().eqi.back()->id);
    Play("tap Result;gone Result;expect Common 0");
}

TEST_F(DevScenesTest, TheStepThatCompletesOneRarityBeginsTheNext) {
    Open("DevWeapons");
    Play("tap TabCraft");
    const auto panel = Object::FindComponent<CraftInfoPanel>();
    using Odds = std::array<float, 4>;
    // Ten points add 1 to the first rarity but 0.5 to the second. The step to 1000 fills the first
    // and already counts for the second, so that one starts at 0.5 and not at 0.
    for (const auto& [total, odds] :
         {std::pair{0.f, Odds{}}, {990.f, {99}}, {1000.f, {100, 0.5f}}, {1010.f, {100, 1}}}) {
        panel->RefreshCIP(total);
        EXPECT_EQ(panel->Odds(), odds) << total;
    }
}

}  // namespace
}  // namespace game
