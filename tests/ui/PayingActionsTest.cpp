/*
 * Buys things through the menus by script and checks that a purchase takes its exact price, grants
 * once and is stored. The rows of kActions are the cases: a price, a way to the button and a count
 * of the goods. The fixture's constructor prepares the player, hands over the price, walks to the
 * button and notes the count, so a test body starts one tap away from paying. Currency hides how a
 * stock is read and written, so the same tests serve gold, recipes or a weapon's level.
 */
#include "core/GameTypes.h"
#include "profile/AdsPackage.h"
#include "profile/CharacterProfileData.h"
#include "support/InventoryTest.h"
#include "ui/menus/crafting/UIPanelItemCraftList.h"

namespace game {
namespace {

// Plain function pointers keep a Currency constexpr and easy to copy into a price list, but the
// lambdas behind them cannot capture. That is why Counted takes its field as a template argument.
struct Currency {
    const char* name;
    int (*held)();
    void (*set)(int);
};

PlayerProfile& Player() { return ProfileManager::MyProfile(); }

template <int PlayerProfile::*Stock>
constexpr Currency Counted(const char* name) {
    return {name, [] { return Player().*Stock; }, [](int amount) { Player().*Stock = amount; }};
}

constexpr Currency kGold{"gold", [] { return static_cast<int>(std::lround(Player().GetGold().ToDouble())); },
                         InventoryTest::SetGold};
constexpr Currency kGems = Counted<&PlayerProfile::cc>("gems");
constexpr Currency kGadium = Counted<&PlayerProfile::dst>("gadium");
constexpr Currency kFood = Counted<&PlayerProfile::cf>("food");
constexpr Currency kSkillPoints = Counted<&PlayerProfile::sp>("skill points");
constexpr Currency kRecipes{"recipes", [] { return Player().GetRecipeAmount(RecipeType::Weapon, CharacterType::ALL); },
                            [](int amount) {
                                // Without the clearing, the amount would be added to what is
                                // already held, and setting 0 for the short case would leave the
                                // old recipe in place.
                                Player().ClearRecipe();
                                Player().AddRecipe(RecipeType::Weapon, CharacterType::ALL, amount);
                            }};
/// A fuse is paid in items, whose worth moves in steps of one level.
constexpr Currency kSpareLevels{"levels of the spare weapon",
                                [] {
                                    // A fuse uses the spare up, so having no spare counts as 0,
                                    // the stock that a paid price has to leave.
                                    const auto spares = Player().GetAllUnUsingWeapons();
                                    return spares.empty() ? 0 : spares.front()->lv;
                                },
                                [](int level) { Player().GetAllUnUsingWeapons().at(0)->lv = level; }};

/// Something that the player buys in the menus. Every screen that takes a price has a row in the table below.
struct PayingAction {
    const char* name;
    std::vector<std::pair<Currency, int>> price;
    void (*prepare)();                              ///< Shapes the player, before the menu opens.
    const char* reach;                              ///< The script lines from the dashboard to the button.
    const char* button;                             ///< The tap that pays.
    int (*goods)();                                 ///< Rises by one with each grant.
    const char* again = nullptr;                    ///< Brings the button back, where a refusal takes it away.
    std::vector<Ref<Object>> (*tiles)() = nullptr;  ///< Tapped after `reach`: a script cannot tell tiles apart.
};

// PrintToStringParamName builds the test names from this output, so a row's name has to be unique
// and made of letters, digits or underscores.
void PrintTo(const PayingAction& action, std::ostream* out) { *out << action.name; }

int Heroes() { return std::ssize(Player().ucpd); }
int GearLevel() { return InventoryTest::WornWeapon()->gs.at(0)->l; }
void PassWorldOne() { Player().lv = 20; }
void SocketAGear() { InventoryTest::AddGear(*InventoryTest::WornWeapon(), 8, 1); }
void GiveASpare() { InventoryTest::Give(EquipmentType::WEAPON, 51, 2, 2); }

/// The last rank costs what a spare of rank 2 is worth at level 11.
void PrepareAFuse() {
    InventoryTest::WornWeapon()->rk = 4;
    GiveASpare();
}

void PrepareACraft() {
    PassWorldOne();
    for (int i = 0; i < 4; ++i) GiveASpare();
}

// Looks the tiles up by the ids of the spares that PrepareACraft gave, so the crafting panel has
// to be open. The list is complete before the first tap.
std::vector<Ref<Object>> CraftingTiles() {
    std::vector<Ref<Object>> tiles;
    for (const auto& spare : Player().GetAllUnUsingWeapons()) {
        tiles.emplace_back(Object::FindComponent<UIPanelItemCraftList>()->GetUIItem(spare->id)->GetObject());
    }
    return tiles;
}

// Where the goods are a stock, the count divides it by the size of one grant. For GoldTrade, 500
// gold counts as 0, 10500 as 1 and 20500 as 2, so a double grant shows. Craft and Courier pass
// nullptr for again just to get to tiles, which follows it.
const PayingAction kActions[] = {
    {"HeroForGold", {{kGold, 150000}}, PassWorldOne, "tap TabInventory; tap HeroRow/FENRIR", "BtnUnlockGold", Heroes},
    {"HeroForGems", {{kGems, 1000}}, [] {}, "tap TabInventory; tap HeroRow/FENRIR; tap BtnUnlockGem", "Yes", Heroes},
    {"ItemLevel",
     {{kGold, 280}},
     [] { Player().ugrd = 3; },
     "tap TabInventory; tap SlotWeapon",
     "BtnUpgradeItem",
     [] { return InventoryTest::WornWeapon()->lv; }},
    {"Fuse",
     {{kSpareLevels, 11}},
     PrepareAFuse,
     "tap TabInventory; tap SlotWeapon; tap BtnOpenFuse; tap Tiles/Item",
     "BtnFuse",
     [] { return InventoryTest::WornWeapon()->rk; }},
    {"Craft",
     {{kGold, 8000}, {kRecipes, 1}},
     PrepareACraft,
     "tap TabCrafting",
     "BtnCraft",
     [] { return static_cast<int>(std::ranges::count(Player().eqi, 1, &EquipmentItemData::rk)); },
     nullptr,
     CraftingTiles},
    {"GearLevelKept",
     {{kGold, 1400}, {kGadium, 60}},
     SocketAGear,
     "tap TabInventory; tap SlotWeapon; tap BtnOpenUpgrade",
     "BtnUpgradeKept",
     GearLevel},
    {"GearLevelDrawn",
     {{kGold, 1400}, {kGadium, 60}},
     SocketAGear,
     "tap TabInventory; tap SlotWeapon; tap BtnOpenUpgrade; tap BtnKeep",
     "BtnUpgradeAny",
     GearLevel},
    {"GearConversion",
     {{kGold, 1000}, {kGadium, 200}},
     SocketAGear,
     "tap TabInventory; tap SlotWeapon; tap BtnOpenConvert",
     "BtnConvert",
     [] { return Object::Find("BtnSave") ? 1 : 0; }},
    {"Talent",
     {{kGold, 2000}, {kSkillPoints, 1}},
     PassWorldOne,
     "tap TabInventory; tap BtnTalents; tap BtnLearn",
     "BtnConfirmLearn",
     [] { return Player().GetSkillDataByID(11)->p; },
     "tap BtnLearn"},
    {"Courier",
     {{kGems, 5000}},
     [] {},
     "tap TabInventory; tap SlotCourier",
     "BtnBuyGem",
     [] { return Player().HasCourier(2) ? 1 : 0; },
     nullptr,
     [] { return std::vector<Ref<Object>>{Object::Find("CourierTiles")->ChildAt(1)}; }},
    {"CourierLevel",
     {{kFood, 100}},
     [] {},
     "tap TabInventory; tap SlotCourier",
     "BtnFeed",
     [] { return Player().cu.at(0).lv; }},
    {"GoldTrade",
     {{kGems, 100}},
     [] {},
     "tap TabShop; tap ToGold; tap Trade1/BtnBuy",
     "Yes",
     [] { return kGold.held() / 10000; }},
    {"LadderOffer",
     {{kGems, 30}},
     [] { Player().ga->BoughtPackage(); },
     "restart 0.2; menu; tap TabShop",
     "GoldLadder/Offer2/BtnBuy",
     [] { return kGold.held() / 30000; }},
    {"EnergyRefill",
     {{kGems, 100}},
     [] { Player().ConsumeEnergy(100); },
     "tap BtnEnergy",
     "Body/BtnGem",
     [] { return Player().GetCurrentEnergy() / 100; }},
};

/// The player stands before the button with exactly its price, so the button is on.
class PayingActionsTest : public InventoryTest, public testing::WithParamInterface<PayingAction> {
protected:
    // The order matters. prepare comes before the price, since the Fuse price is written to the
    // spare that prepare gives. The price comes before the walk, so that the menu opens on a
    // player who can pay. The goods are counted last, after anything the walk itself may have
    // changed.
    PayingActionsTest() {
        m_Game.Allow("Out Of Coin");
        m_Action.prepare();
        GivePrice();
        Play(std::string("menu;") + m_Action.reach);
        if (m_Action.tiles) {
            for (const auto& tile : m_Action.tiles()) TapObject(*tile);
        }
        m_GoodsBefore = m_Action.goods();
    }

    void GivePrice() {
        for (const auto& [currency, amount] : m_Action.price) currency.set(amount);
    }
    void Tap() { m_Game.Run(std::string("tap ") + m_Action.button); }

    const PayingAction& m_Action = GetParam();
    int m_GoodsBefore = 0;
};

TEST_P(PayingActionsTest, BeingShortByOneChangesNothing) {
    // Each round lacks a different currency. For GearLevelKept the first has 1399 gold and 60
    // gadium, the second 1400 gold and 59 gadium.
    for (const auto& [lacking, needed] : m_Action.price) {
        SCOPED_TRACE(lacking.name);
        GivePrice();
        // For Talent, a refused tap takes BtnConfirmLearn away. It is brought back while the full
        // price is held, before the stock is lowered.
        if (m_Action.again && !IsShown(m_Action.button)) Play(m_Action.again);
        lacking.set(needed - 1);
        Tap();
        m_Game.Wait(1);
        EXPECT_EQ(m_Action.goods(), m_GoodsBefore);
        for (const auto& [currency, amount] : m_Action.price) {
            // Currency has no comparison of its own, so the held pointers tell whether this is the
            // lacking one. The others must keep their full amount.
            EXPECT_EQ(currency.held(), currency.held == lacking.held ? amount - 1 : amount) << currency.name;
        }
        // Left open, the message could lie over the button in the next round.
        if (IsShown("PopupMessage")) Play("back");
    }
}

TEST_P(PayingActionsTest, TwoTapsOnOnePriceGrantOnce) {
    Tap();
    if (IsShown(m_Action.button)) Tap();
    m_Game.Wait(1);
    EXPECT_EQ(m_Action.goods(), m_GoodsBefore + 1);
    // The player had exactly one price, so 0 means that it was paid once and in full.
    for (const auto& [currency, amount] : m_Action.price) EXPECT_EQ(currency.held(), 0) << currency.name;
}

TEST_P(PayingActionsTest, IsStoredAtOnce) {
    // The periodic save waits five seconds after this one, so only the purchase's own save can write.
    Profile().SaveDataToLocal(false);
    Tap();
    m_Game.Wait(1);
    EXPECT_EQ(UnstoredChange(), "");
}

INSTANTIATE_TEST_SUITE_P(Menus, PayingActionsTest, testing::ValuesIn(kActions), testing::PrintToStringParamName());

}  // namespace
}  // namespace game
