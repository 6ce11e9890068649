/*
 * Drives the inventory and the dialogs behind it: sorting, equipping, upgrading, fusing, sockets,
 * conversion and the catalogue. The tests give items or set profile fields directly, act by
 * script, and then read the profile, its stored copy or the next match. Where an effect has to
 * last, a restart comes between the tap and the check, so that only what was saved can count.
 * Items are looked up again by ID or through WornWeapon after a restart, since the profile is
 * loaded anew.
 */
#include "support/InventoryTest.h"

#include "config/GameData.h"
#include "core/EventManager.h"
#include "core/GameTypes.h"
#include "core/OpenPopup.h"
#include "core/StatType.h"
#include "core/TutorialType.h"
#include "core/UIID.h"
#include "engine/base/Content.h"
#include "engine/storage/Prefs.h"
#include "match/flow/IngameManager.h"
#include "match/hero/Character.h"
#include "match/weapons/Weapon.h"
#include "profile/CharacterProfileData.h"
#include "ui/popups/heroes/PopupStats.h"

namespace game {
namespace {

using enum EquipmentType;

// The numbers are told apart by equipment type, so the tests also use these weapon names for
// helmets and armour, as in Give(HELMET, kViper).
constexpr int kPulseBlaster = 51, kCarbine = 52, kViper = 53, kSunlance = 54, kHanksShotgun = 1;
constexpr int kAttackGear = 8;

// Comes in the order of the object tree, which the tests take as the order on screen.
std::vector<Ref<UIItem>> Tiles(std::string_view list) { return Object::Find(list)->GetComponentsInChildren<UIItem>(); }

std::vector<int> ListedIDs(std::string_view list) {
    std::vector<int> ids;
    for (const auto& tile : Tiles(list)) ids.push_back(tile->m_InventoryID);
    return ids;
}

// The reference belongs to the match just started, so take what you need from it before the next
// restart.
const Character& HeroAfterARestart(InventoryTest& test) {
    test.Play("restart; until StartMenu; match CAMPAIGN 1 1 NORMAL");
    return *IngameManager::Instance()->CurrentCharacter();
}

double DamageAfterARestart(InventoryTest& test) {
    return HeroAfterARestart(test).GetWeapons().front()->GetDamage().ToDouble();
}

// Foreign has the highest level, 30, and was given first, yet stays last in each order because the
// hero cannot wear it. Option2 goes by level, 20 then 2 then 1, and the two equal weapons keep the
// order in which they came.
TEST_F(InventoryTest, TheGridSortsWithinWhatTheHeroCanWearAndGreysTheRest) {
    const int foreign = Give(WEAPON, kHanksShotgun, 30)->id, wing = Give(WING, 1, 20)->id;
    const int epic = Give(HELMET, kViper, 2)->id, first = Give(WEAPON, kPulseBlaster)->id;
    const int twin = Give(WEAPON, kPulseBlaster)->id;
    Play("menu; tap TabInventory");
    EXPECT_EQ(ListedIDs("SpareItems"), (std::vector{first, twin, epic, wing, foreign}));
    EXPECT_TRUE(Tiles("SpareItems")[3]->IsActive);
    EXPECT_FALSE(Tiles("SpareItems")[4]->IsActive);

    Play("tap SortBy; tap Option1");
    EXPECT_EQ(ListedIDs("SpareItems"), (std::vector{epic, first, twin, wing, foreign}));
    Play("tap SortBy; tap Option2");
    EXPECT_EQ(ListedIDs("SpareItems"), (std::vector{wing, epic, first, twin, foreign}));
}

TEST_F(InventoryTest, ALongGridFillsGraduallyAndDrawsOnlyWhatIsInView) {
    for (int i = 0; i < 50; ++i) Give(WEAPON, kPulseBlaster);
    Play("menu; tap TabInventory");
    // Starts the filling afresh, so that the count of 20 is read before any time has passed.
    EventManager::TriggerEvent(Keys::UpdateEquipment);
    EXPECT_EQ(Tiles("SpareItems").size(), 20u);
    m_Game.Wait(0.15);
    // One more tile in 0.15 seconds. The other 29 must follow within the four seconds below.
    EXPECT_EQ(Tiles("SpareItems").size(), 21u);

    Play("wait 4");
    const auto tiles = Tiles("SpareItems");
    // A tile out of view keeps its own object, and only its first child is switched off. The count
    // therefore stays at 50 wherever the grid is scrolled.
    const auto isDrawn = [](const Ref<UIItem>& tile) { return tile->GetObject().ChildAt(0).IsActive(); };
    ASSERT_EQ(tiles.size(), 50u);
    EXPECT_TRUE(isDrawn(tiles.front()) && !isDrawn(tiles.back()));
    Play("drag SpareItems/Grid 0 900; drag SpareItems/Grid 0 900; wait 2");
    EXPECT_TRUE(!isDrawn(tiles.front()) && isDrawn(tiles.back()));
}

TEST_F(InventoryTest, AnEquippedItemIsSavedAndCountsInTheNextMatch) {
    const auto hitPointsInAMatch = [this] {
        Play("match CAMPAIGN 1 1 NORMAL");
        return IngameManager::Instance()->CurrentCharacter()->GetMaxHP().ToDouble();
    };
    const double before = hitPointsInAMatch();
    const Item armor = Give(ARMOR, kSunlance, 30);
    const int old = Profile().ucpd[0]->arm;
    Play("menu; tap TabInventory");
    TapItem("SpareItems", armor);
    Play("tap BtnEquip; gone PopupItemDetails 0; expect SlotArmor Lv 30");
    // The armour he wore goes back among the spares in exchange for the new one.
    EXPECT_EQ(ListedIDs("SpareItems"), std::vector{old});

    Play("restart; until StartMenu");
    // The match before the restart gave the lower figure, so a gain here also proves that the
    // choice was stored.
    EXPECT_GT(hitPointsInAMatch(), before);
}

TEST_F(InventoryTest, OnlyWhatTheHeroCanWearOffersToBeEquipped) {
    const Item wing = Give(WING, 1), foreign = Give(WEAPON, kHanksShotgun);
    // One level short of the 10 that wings need. The weapon of another hero must show no level at
    // all, since no level would help.
    Profile().ucpd[0]->lv = 9;
    Play("menu; tap TabInventory; until SlotWing/Padlock 0");
    TapItem("SpareItems", wing);
    Play("gone BtnEquip 0; expect HeroLevel Requires hero level 10; back");
    TapItem("SpareItems", foreign);
    Play("gone BtnEquip 0; gone HeroLevel 0; back; tap HeroRow/HANK");
    TapItem("SpareItems", foreign);
    Play("gone BtnEquip 0; back");
    EXPECT_EQ(Profile().sldc, CharacterType::LARZ) << "looking at a locked hero does not choose him";

    Profile().ucpd[0]->lv = 10;
    Play("tap HeroRow/LARZ; gone SlotWing/Padlock 0");
    TapItem("SpareItems", wing);
    Play("tap BtnEquip; expect SlotWing Lv 1");
}

TEST_F(InventoryTest, HeroesUnlockByTheirOwnRules) {
    Profile().lv = 9;
    Play("menu; tap TabInventory; tap HeroRow/ADA; until ComingSoon 0; gone BtnUnlockGem 0");
    Play("tap HeroRow/HANK; expect Offer Pass level 10 to unlock; tap BtnUnlockFree");
    EXPECT_FALSE(Profile().IsUnlockCharacter(CharacterType::HANK));

    // Raised while the screen is open, so the same button that refused at level 9 must now work
    // without reopening it.
    Profile().lv = 10;
    Play("wait 0.5; tap BtnUnlockFree; until SlotWeapon 0");
    EXPECT_EQ(HeroAfterARestart(*this).GetCharacterType(), CharacterType::HANK);
    EXPECT_TRUE(Profile().IsUnlockCharacter(CharacterType::HANK));
    EXPECT_EQ(Profile().sldc, CharacterType::HANK);
}

TEST_F(InventoryTest, ThreeUpgradesAreFreeAndTheRestDiscountedUpToTheLastLevel) {
    // Three free upgrades lead from 36 to 39, and the fourth, the only one paid for, reaches the
    // last level, 40.
    WornWeapon()->lv = 36;
    Profile().SetPremium(PremiumMember::WEEK, true);
    SetGold(500000);
    Play("menu; tap TabInventory; tap SlotWeapon; expect BtnUpgradeItem FREE");
    Play("tap BtnUpgradeItem; tap BtnUpgradeItem; tap BtnUpgradeItem");
    EXPECT_EQ(Profile().GetGold().ToInt(), 500000);

    Play("tap BtnUpgradeItem; expect Progress 40/40; until MaxLevel 0; gone BtnUpgradeItem 0");
    const double price = GameData::Instance()->GetEquipmentPrice(WEAPON, kPulseBlaster, 40, Rarity::COMMON).ToDouble();
    // The premium membership takes a tenth off. The tolerance absorbs the rounding of the product.
    EXPECT_NEAR(Profile().GetGold().ToDouble(), 500000 - 0.9 * price, 0.01);
}

// Upgrade, gear, fuse and conversion follow one another on the same weapon, and each figure must
// beat the one before it, so the order of the steps matters. A restart before each reading rules
// out anything that lived only in memory.
TEST_F(InventoryTest, EachWorkOnTheWeaponOutlastsARestartAndCountsInTheNextMatch) {
    AddGear(*WornWeapon(), kAttackGear, 1);
    WornWeapon()->rk = 4;  // The fifth rank is the one that adds attack.
    // Held as an ID, because the item is looked up in a later profile, where it must be gone.
    const int spare = Give(WEAPON, kSunlance)->id;
    SetGold(50000);
    Profile().dst = 1000;
    const auto openWeapon = [this] { Play("menu; tap TabInventory; tap SlotWeapon"); };
    const double plain = DamageAfterARestart(*this);

    openWeapon();
    Play("tap BtnUpgradeItem");
    const double upgraded = DamageAfterARestart(*this);
    EXPECT_EQ(WornWeapon()->lv, 2);
    EXPECT_GT(upgraded, plain);

    openWeapon();
    Play("tap BtnOpenUpgrade; tap BtnUpgradeKept");
    const double geared = DamageAfterARestart(*this);
    EXPECT_EQ(WornWeapon()->gs.at(0)->l, 2);
    EXPECT_GT(geared, upgraded);

    openWeapon();
    Play("tap BtnOpenFuse; tap Tiles/Item; tap BtnFuse");
    const double fused = DamageAfterARestart(*this);
    EXPECT_EQ(WornWeapon()->rk, 5);
    EXPECT_FALSE(Profile().GetEquipmentItemByInventoryID(spare));
    EXPECT_GT(fused, geared);

    openWeapon();
    Play("tap BtnOpenConvert; tap BtnConvert; tap BtnSave");
    const int drawn = WornWeapon()->gs.at(0)->i;
    // Only a difference is asked for, as the gear drawn in its place is left to chance.
    EXPECT_NE(DamageAfterARestart(*this), fused) << "the attack gear is gone";
    EXPECT_EQ(WornWeapon()->gs.at(0)->i, drawn);
    // The conversion costs 200, and the 60 covers the work before it.
    EXPECT_EQ(Profile().dst, 1000 - 60 - 200);
}

TEST_F(InventoryTest, TheTotalAttackCountsTheWeaponsRankOnceOnEverySheet) {
    const auto hero = Profile().GetCharacterProfile(CharacterType::LARZ);
    hero->lv = 30;
    Profile().GetSkillDataByID(11)->p = 4;
    AddGear(*WornWeapon(), kAttackGear, 5);
    // Brings the hero's gear bonus up to date with the gear just added, before the percentages are
    // read.
    hero->UpdateGearData();
    WornWeapon()->lv = 40;
    Play("menu");
    // Two ranks, so that a bonus counted twice, or a figure left over from the first round, shows
    // up as a difference.
    for (const int rank : {3, 5}) {
        WornWeapon()->rk = rank;
        // The weapon's attack holds its rank's; the talents and the gears raise the hero's and the weapon's together.
        const BigNumber own =
            hero->GetCharacterDataConfig()->GetAttack(30) + Profile()
                                                                .GetCharacterProfile(CharacterType::LARZ)
                                                                ->GetEquippedWeaponData()
                                                                ->GetConfigData()
                                                                ->GetAttackDamage(40, rank);
        const float percent = Profile().GetStatValueFromSkillData(StatType::ATK) +
                              Profile().GetStatValueFromGearData(StatType::ATK, CharacterType::LARZ);
        const std::string shown = PlusPercent(own, percent).ToString3();
        // Compared in the shortened form that the screens print, so that one text serves the
        // profile, the panel and the popup.
        EXPECT_EQ(hero->GetTotalAttack().ToString3(), shown) << rank;
        // The rank was set behind the screen's back, and this event makes the panel read it again.
        EventManager::TriggerEvent(Keys::UpdateEquipment);
        Play("tap TabInventory; expect PanelInventory/Attack/Value " + shown);
        OpenPrepared<PopupStats>(UIID::POPUP_STATS, CharacterType::LARZ);
        Play("until PopupStats; expect Body/Attack/Value " + shown + "; back");
    }
}

TEST_F(InventoryTest, TheGearDialogsShowTheGoldAndGadiumToPayWith) {
    AddGear(*WornWeapon(), kAttackGear, 1);
    SetGold(9999);
    Profile().dst = 1234;
    Play("menu; tap TabInventory; tap SlotWeapon; tap BtnOpenUpgrade; expect Wallet 9999; expect Stock 1234");
    // Changed without an event while the dialog is open, so the stock must follow by itself within
    // a tenth of a second.
    Profile().dst = 1000;
    Play("wait 0.1; expect Stock 1000; back; tap BtnOpenConvert; expect Wallet 9999; expect Stock 1000");
}

TEST_F(InventoryTest, TheTutorialLeadsAPennilessPlayerThroughEquippingUpgradingAndHisFirstGear) {
    // Marks the two battle lessons as done, so that the inventory lesson is next.
    Profile().tut = {TutorialType::BattleSelectLevel, TutorialType::BattleEnter};
    Profile().lv = 1;
    const Item weapon = Give(WEAPON, kCarbine);
    Play("menu");
    // Each step waits for the pointer to appear on its target before tapping it, so a lesson out
    // of order fails here. BtnUpgradeItem comes three times because that is how many upgrades are
    // free, and the player has nothing to pay with.
    for (const char* step : {"TabInventory", "Tiles/Item", "BtnEquip", "SlotWeapon", "BtnUpgradeItem", "BtnUpgradeItem",
                             "BtnUpgradeItem", "BtnUnlockGear"}) {
        Play(fmt::format("until {0}/Pointer 1; tap {0}", step));
    }
    Play("tap BtnClose; until TabBattle/Pointer 1; tap TabBattle; until BtnBattle/Pointer 1");
    EXPECT_EQ(WornWeapon(), weapon);
    // The three free upgrades, from level 1.
    EXPECT_EQ(weapon->lv, 4);
    EXPECT_EQ(weapon->gs.at(0)->i, 3);
}

TEST_F(InventoryTest, AFuseRaisesOneRankAndIsSavedWithItsLosses) {
    // Costs at which one common item falls short.
    engine::Content::Put("tables/FuseCost.json", R"([{"ID": 1, "Rarity": 1, "Rank": 2, "Cost": 300},
                                                     {"ID": 2, "Rarity": 1, "Rank": 3, "Cost": 600}])");
    // The costs are read at the restart, so the overlay can go straight afterwards and the new
    // costs still hold.
    Play("restart; until StartMenu");
    engine::Content::DropOverlays();
    const Item small = Give(WEAPON, kPulseBlaster), large = Give(WEAPON, kSunlance, 40), kept = Give(WEAPON, kCarbine);
    Give(HELMET, kCarbine);
    Play("menu; tap TabInventory; tap SlotWeapon; tap BtnOpenFuse");
    // The helmet is missing, since only weapons can feed a weapon.
    EXPECT_EQ(ListedIDs("Candidates"), (std::vector{large->id, kept->id, small->id}));
    TapItem("Candidates", kept);
    // The second tap takes the item out again, so the worth below is that of the small one alone,
    // 100 of 300, and the fuse is refused.
    TapItem("Candidates", kept);
    TapItem("Candidates", small);
    Play("expect Worth 100/300; tap BtnFuse");
    EXPECT_EQ(WornWeapon()->rk, 1);

    TapItem("Candidates", large);
    // Both taps come in one run. The second must not start another fuse, which would lift the
    // weapon to rank 3 or use up more items.
    m_Game.Run("tap BtnFuse\ntap BtnFuse");
    const auto saved = PlayerProfile::FromJsonString(engine::Prefs::GetString(Keys::key_profile));
    EXPECT_EQ(saved->eqi.front()->rk, 2);
    // Seven items less the two that were fused. The helmet and the deselected weapon are among the
    // five left.
    EXPECT_EQ(saved->eqi.size(), 5u);

    // Before the flash has ended.
    Play("back; expect Progress 1/60; tap BtnOpenFuse; expect Worth 0/600; expect Cap 80");
    EXPECT_EQ(ListedIDs("Candidates"), std::vector{kept->id});
}

TEST_F(InventoryTest, TheLastFuseEndsAtRankFive) {
    WornWeapon()->rk = 4;
    // Two items, each rich enough for the last step, so that one is left over to tempt a fuse
    // beyond rank 5.
    const Item first = Give(WEAPON, kSunlance, 100, 5), second = Give(WEAPON, kSunlance, 100, 5);
    Play("menu; tap TabInventory; tap SlotWeapon; tap BtnOpenFuse");
    TapItem("Candidates", first);
    Play("tap BtnFuse; until TopRank 1; expect Worth Max");
    TapItem("Candidates", second);
    Play("tap BtnFuse; back; gone BtnOpenFuse 0");
    EXPECT_EQ(WornWeapon()->rk, 5);
    // The second item is still there, so the tap at the top rank used up nothing.
    EXPECT_EQ(ListedIDs("SpareItems"), std::vector{second->id});
}

TEST_F(InventoryTest, AnItemWithoutACostRowCannotBeFused) {
    // The only row is for rarity 4, which leaves the worn common weapon without a cost. A missing
    // row must not pass for a fuse that costs nothing.
    engine::Content::Put("tables/FuseCost.json", R"([{"ID": 1, "Rarity": 4, "Rank": 2, "Cost": 100}])");
    Play("restart; until StartMenu");
    engine::Content::DropOverlays();
    Play("menu; tap TabInventory; tap SlotWeapon; tap BtnOpenFuse; tap BtnFuse");
    EXPECT_EQ(WornWeapon()->rk, 1);
}

TEST_F(InventoryTest, SocketsOpenByRankAndInOrder) {
    const Item helmet = Give(HELMET, kViper, 1, 2);
    Play("menu; tap TabInventory");
    TapItem("SpareItems", helmet);
    // Socket 2 offers no unlocking while socket 1 is shut, and does so as soon as that one is
    // open. Rank 2 is enough for these two but not for the third.
    Play("gone Socket4 0; tap Socket2; gone BtnUnlockGear 0; tap Socket1; tap BtnUnlockGear");
    Play("tap Socket2; tap BtnUnlockGear; tap Socket3; expect Gears Unlocks at rank 3");
    Play("tap Ability3; expect Abilities Unlocks at rank 3; back; tap SlotWeapon; expect Abilities Attack +5%");

    const auto saved = PlayerProfile::FromJsonString(engine::Prefs::GetString(Keys::key_profile));
    // The helmet was given last, so it is the last item in the stored list too.
    const auto& gears = saved->eqi.back()->gs;
    ASSERT_EQ(gears.size(), 2u);
    // A draw may not repeat a gear that the item already has.
    EXPECT_NE(gears[0]->i, gears[1]->i);
}

TEST_F(InventoryTest, AConversionCountsOnceSavedAndReachesTheHeroAtOnce) {
    AddGear(*WornWeapon(), kAttackGear, 19);
    Profile().ucpd[0]->UpdateGearData();
    SetGold(5000000);
    Profile().dst = 100000;
    // Leaving without BtnSave drops the drawn gear but not its price, so this attempt and the next
    // cost 200 each, 400 in all.
    Play("menu; tap TabInventory; tap SlotWeapon; tap BtnOpenConvert; tap BtnConvert; back");
    EXPECT_EQ(WornWeapon()->gs[0]->i, kAttackGear);

    Play("tap BtnOpenConvert; gone BtnSave 0; tap BtnConvert; tap BtnSave; back");
    EXPECT_EQ(Profile().dst, 100000 - 400);
    // Read without a restart or a refresh by the test, so the saving itself must have updated the
    // hero's bonus.
    EXPECT_EQ(Profile().GetStatValueFromGearData(StatType::ATK, CharacterType::LARZ), 0);

    const int converted = WornWeapon()->gs[0]->i;
    // One upgrade leads from 19 to 20, the last level, after which the button has to go. The
    // converted gear keeps its kind.
    Play("tap BtnOpenUpgrade; tap BtnUpgradeKept; gone BtnUpgradeKept 0; tap BtnDone; gone BtnOpenUpgrade 0");
    EXPECT_EQ(WornWeapon()->gs[0]->l, 20);
    EXPECT_EQ(WornWeapon()->gs[0]->i, converted);
}

TEST_F(InventoryTest, NothingIsChargedWhenNoGearCanBeDrawn) {
    // With every gear already on the weapon, a draw has nothing left to choose from.
    for (const GearDataConfig& gear : GameData::Instance()->Gears()) AddGear(*WornWeapon(), gear.id, 1);
    SetGold(9000);
    Profile().dst = 900;
    Play("menu; tap TabInventory; tap SlotWeapon; tap BtnOpenConvert; tap BtnConvert; gone BtnSave 0; back");
    // Giving up the kept gear asks for a new draw along with the upgrade, which must be refused
    // just like the conversion.
    Play("tap BtnOpenUpgrade; tap BtnKeep; tap BtnUpgradeAny");
    EXPECT_EQ(Profile().GetGold().ToInt(), 9000);
    EXPECT_EQ(Profile().dst, 900);
    EXPECT_EQ(WornWeapon()->gs[0]->l, 1);
}

TEST_F(InventoryTest, TheCatalogueShowsThreeHeroesItemsWithoutActions) {
    Play("menu; tap TabInventory; tap BtnCatalogue");
    const auto tiles = Tiles("Catalogue");
    // Three heroes with 14 items each make 42 tiles.
    EXPECT_EQ(tiles.size(), 3u * (4 + 5 + 5));
    EXPECT_EQ(tiles.front()->m_DeviceID, 104) << "Fenrir's legendary weapon";

    Play("tap Catalogue/Content/Item");
    // These events make the open dialog refresh, which must not bring back the buttons that an
    // item nobody owns has to do without.
    EventManager::TriggerEvent(Keys::UpdateItemUI);
    EventManager::TriggerEvent(Keys::UpdateItemStats);
    Play("expect Progress 1/40; gone BtnUpgradeItem 0; gone BtnOpenFuse 0; gone BtnEquip 0; gone BtnUnlockGear 0");
}

}  // namespace
}  // namespace game
