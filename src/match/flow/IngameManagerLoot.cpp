/*
 * Decides what a dead enemy leaves behind, places the pick-ups and notes what the hero collects.
 * ExecuteEnemyDeadDrop first rolls the rare loot by enemy type, then throws gold, food and gadium,
 * and finally tries for a booster. Rare drops are governed by state that lasts through the match:
 * planned numbers of recipes and equipment, and rates that rise with misses and fall back after a
 * drop. Collected goods return through the Add functions, which enter them in the match record.
 */
#include "config/GameData.h"
#include "core/GUIManager.h"
#include "core/GameModes.h"
#include "core/GameTypes.h"
#include "core/IngameEntityManager.h"
#include "core/Keys.h"
#include "core/PrefabManager.h"
#include "enemies/framework/Enemy.h"
#include "engine/storage/Prefs.h"
#include "match/flow/IngameManager.h"
#include "match/hero/Character.h"
#include "match/items/GearItem.h"
#include "match/items/GoldItem.h"
#include "match/items/RecipeItem.h"
#include "profile/ProfileManager.h"
#include "ui/menus/hud/PanelIngame.h"

namespace game {
namespace {

using engine::Random;

constexpr float kDropHeight = 0.3f;
constexpr float kBossLootScatter = 0.5f;

// Chances, in percent.
constexpr int kFoodChance = 25;
constexpr int kGadiumChance = 16;
constexpr float kRecipeChance = 3;
// Rolled only when the recipe roll has missed, so the real chance is 2 percent of the remaining
// 97, about 1.94.
constexpr float kEquipmentChance = 2;
constexpr float kGearRateStep = 10;
constexpr float kPowerRateStep = 0.5f;
constexpr float kMostPowerRate = 40;
constexpr float kHealthRateStep = 0.25f;
constexpr float kLeastHealthRate = 5;
constexpr float kMostHealthRate = 10;

// Until he has passed this many levels, a player finds power boosters more often.
constexpr int kNoviceLevels = 10;
constexpr float kNovicePowerFactor = 3;
constexpr float kNovicePowerPause = 20;
constexpr float kPowerPause = 40;

constexpr int kMatchGearLevel = 5;
constexpr int kFirstGear = 3;
constexpr int kCampaignRoomsPerGear = 2;
constexpr int kEndlessRoomsPerGear = 3;

// A gear that does not stack is left out of the draw once the hero has it.
struct DroppableGear {
    int id;
    bool stacks;
};
constexpr DroppableGear kGears[] = {{1, true},  {2, true},   {3, false}, {4, false}, {5, false}, {6, false},
                                    {7, false}, {31, false}, {10, true}, {28, true}, {29, true}, {30, true}};

// The draw never falls below 0, so a chance of 0 cannot succeed.
bool Roll(float chance) { return Random::Range(0.0f, 100.0f) < chance; }

bool IsLyingAround(IngameItemType type) { return IngameEntityManager::Instance()->HasAnyBoosterByType(type); }

Vec3 Near(Vec3 position) {
    // Drawn in a statement of its own because C++ does not fix the order in which arguments are
    // evaluated; this way x always takes the first number and z the second.
    const float x = Random::Range(-kBossLootScatter, kBossLootScatter);
    return position + Vec3(x, 0, Random::Range(-kBossLootScatter, kBossLootScatter));
}

// The rate that grows with misses counts only for a hero at in-match level 0 or 1. From level 2 on
// the rate is fixed and falls, until from level 6 on no power booster drops.
float BasePowerRate(int heroLevel, float growingRate) {
    switch (heroLevel) {
        case 0:
        case 1: return growingRate;
        case 2: return 10;
        case 3: return 7;
        case 4: return 3;
        case 5: return 2;
        default: return 0;
    }
}

/// Empty, and logged, when its template is missing.
template <class Item>
Ref<Item> PlaceItem(std::string_view pool, Vec3 position, std::string_view ownerName) {
    const auto object = PrefabManager::Instance()->SpawnPool(pool, position);
    // A missing template and an object without the expected component end the same way: logged,
    // with an empty handle that callers have to check.
    const auto item = object ? object->GetComponent<Item>() : nullptr;
    if (!item) {
        Log::Error("There is no pick-up \"{}\" to drop", pool);
        return nullptr;
    }
    // The name is set before BattleCry, so that it is already in place during that call.
    item->SetOwnerName(ownerName);
    item->BattleCry();
    return item;
}

// The worth is that of a single piece, so callers divide the total beforehand.
void ThrowPieces(std::string_view pool, int pieces, BigNumber worth, Vec3 position, std::string_view ownerName) {
    for (int i = 0; i < pieces; ++i) {
        const auto piece = PlaceItem<GoldItem>(pool, position + engine::kUp * kDropHeight, ownerName);
        // The other pieces come from the same pool, so giving up here also avoids logging the same
        // error for each of them.
        if (!piece) return;
        piece->Setup(worth);
        piece->BlowUp();
    }
}

/// Gold and food have counters of their own.
void ShowTotal(const ItemPackage& total) {
    if (total.it == ItemType::GOLD || total.it == ItemType::FOOD) return;
    GUIManager::Instance()->GetPanelIngame()->ShowRewards(total.it, 0, total.GetAmount());
}

}  // namespace

// Plans the match's rare drops and forgets those already made. It reads m_CurrentLevel, which has
// to be set before.
void IngameManager::ClearInstageEarningItem() {
    m_TotalDroppedRecipe = m_TotalDroppedEquip = 0;
    m_TotalRecipe = Random::Range(1, 3);
    // The + 1 lets the roll reach the level's maximum; a plan of 0 means that no equipment drops
    // at all.
    m_TotalEquip = Random::Range(0, GameData::GetMaxDroppingEquipment(m_CurrentLevel) + 1);
}

void IngameManager::ExecuteEnemyDeadDrop(Enemy& enemy) {
    const Vec3 pos = enemy.Position();
    const std::string& name = enemy.GetObject().Name();
    const bool hasFood = Random::Range(0, 100) < kFoodChance;
    const Loot loot = RollLoot(enemy);
    DropGold(loot.pieces, enemy.GetIGC(), pos, name);
    // Food is split into as many pieces as the gold, so a bigger enemy scatters more of both.
    if (hasFood) DropFood(loot.pieces, enemy.GetFoodDrop(), pos, name);
    if (loot.gadium > 0) DropGadium(1, loot.gadium, pos, name);
    // An enemy leaves at most one booster: health is tried only when the power booster did not
    // drop.
    if (loot.mayHaveBooster && !RollPowerBooster(pos, name)) RollHealthBooster(pos, name);
}

IngameManager::Loot IngameManager::RollLoot(const Enemy& enemy) {
    const Vec3 pos = enemy.Position();
    const std::string& name = enemy.GetObject().Name();
    switch (enemy.GetEnemyType()) {
        case EnemyType::MEDIUM:
        case EnemyType::TOWER: return RollMediumLoot(pos, name);
        case EnemyType::BOSS: {
            // A boss scatters a recipe and possibly equipment around itself and leaves no booster.
            // The recipe is dropped without regard to the planned number, whereas DropEquipment
            // checks its own.
            const int pieces = Random::Range(8, 15);
            DropIngameItem(IngameItemType::RECIPE, Near(pos), name);
            DropIngameItem(IngameItemType::EQUIPMENT, Near(pos), name);
            return {.pieces = pieces, .mayHaveBooster = false};
        }
        // Other enemies keep the defaults of Loot: one piece, no gadium, and a chance of a
        // booster.
        default: return {};
    }
}

IngameManager::Loot IngameManager::RollMediumLoot(Vec3 pos, std::string_view ownerName) {
    Loot loot{.pieces = Random::Range(2, 4)};
    if (Roll(kRecipeChance)) {
        // When the planned recipes are used up, a successful roll drops none and leaves the enemy
        // its chance of a booster instead.
        loot.mayHaveBooster = m_TotalDroppedRecipe >= m_TotalRecipe;
        if (!loot.mayHaveBooster) DropIngameItem(IngameItemType::RECIPE, pos, ownerName);
    } else if (Roll(kEquipmentChance)) {
        loot.mayHaveBooster = false;
        DropIngameItem(IngameItemType::EQUIPMENT, pos, ownerName);
    } else {
        // Reached only when both rolls above have missed. A gear does not rule out a booster, so
        // an enemy can leave both.
        RollGear(pos, ownerName);
        if (Mode() == GameMode::ENDLESS && Random::Range(0, 100) < kGadiumChance) loot.gadium = Random::Range(1, 3);
    }
    return loot;
}

void IngameManager::RollGear(Vec3 pos, std::string_view ownerName) {
    // Neither case counts as a miss, so the rate does not grow while gears are held back or one is
    // still on the ground.
    if (!IsReadyToDropGear() || IsLyingAround(IngameItemType::GEAR)) return;
    if (Roll(m_CurrentGearDropRate)) {
        DropIngameItem(IngameItemType::GEAR, pos, ownerName);
    } else {
        // Misses raise the chance from 50 to 60, 70 and so on, reaching 100 after five in a row.
        // DropGear sets it back, and only once an item has really been placed.
        m_CurrentGearDropRate += kGearRateStep;
    }
}

bool IngameManager::RollPowerBooster(Vec3 pos, std::string_view ownerName) {
    // Tries during the pause leave the growing rate untouched.
    if (m_NextPowerBoosterTime > 0) return false;
    const bool isNovice = ProfileManager::MyProfile().lv < kNoviceLevels;
    const float rate = BasePowerRate(CurrentCharacter()->GetIngameLevel(), m_CurrentPowerDropRate);
    // A booster still on the ground turns the chance into 0, yet the failed roll raises the rate
    // like any other miss. For a novice the starting rate of 15 becomes 45 percent.
    if (!Roll(IsLyingAround(IngameItemType::POWER) ? 0 : rate * (isNovice ? kNovicePowerFactor : 1))) {
        m_CurrentPowerDropRate = std::min(m_CurrentPowerDropRate + kPowerRateStep, kMostPowerRate);
        return false;
    }
    m_CurrentPowerDropRate = kStartBoosterRate;
    m_NextPowerBoosterTime = isNovice ? kNovicePowerPause : kPowerPause;
    DropIngameItem(IngameItemType::POWER, pos, ownerName);
    return true;
}

void IngameManager::RollHealthBooster(Vec3 pos, std::string_view ownerName) {
    if (Roll(m_CurrentHpDropRate) && !IsLyingAround(IngameItemType::HEALTH)) {
        m_CurrentHpDropRate = kLeastHealthRate;
        DropIngameItem(IngameItemType::HEALTH, pos, ownerName);
    } else {
        // The match opens at 15 percent, but the first miss clamps the rate to 10. After a drop it
        // restarts at 5 and needs 20 misses, at 0.25 each, to return to 10.
        m_CurrentHpDropRate = std::clamp(m_CurrentHpDropRate + kHealthRateStep, kLeastHealthRate, kMostHealthRate);
    }
}

void IngameManager::DropGold(int piece, BigNumber amount, Vec3 pos, std::string_view ownerName) {
    // The check also keeps the division from meeting zero pieces.
    if (piece > 0) ThrowPieces("GoldItem", piece, amount / piece, pos, ownerName);
}

void IngameManager::DropFood(int piece, int amount, Vec3 pos, std::string_view ownerName) {
    // Whole-number division: 10 food in 3 pieces makes 3 each.
    if (piece > 0) ThrowPieces("FoodItem", piece, amount / piece, pos, ownerName);
}

void IngameManager::DropGadium(int piece, int amount, Vec3 pos, std::string_view ownerName) {
    if (piece > 0) ThrowPieces("GadiumItem", piece, amount / piece, pos, ownerName);
}

void IngameManager::DropIngameItem(IngameItemType ingameItem, Vec3 pos, std::string_view ownerName) {
    // Sets the height outright, whatever the enemy's own, while ThrowPieces adds the same amount
    // to the enemy's position.
    pos.y = kDropHeight;
    switch (ingameItem) {
        case IngameItemType::HEALTH: PlaceItem<IngameItem>("HealthBooster", pos, ownerName); break;
        case IngameItemType::POWER: PlaceItem<IngameItem>("EnergyBooster", pos, ownerName); break;
        case IngameItemType::RECIPE: DropRecipe(pos, ownerName); break;
        case IngameItemType::EQUIPMENT: DropEquipment(pos, ownerName); break;
        case IngameItemType::GEAR: DropGear(pos, ownerName); break;
        default: break;
    }
}

void IngameManager::DropRecipe(Vec3 pos, std::string_view ownerName) {
    const auto item = PlaceItem<RecipeItem>("ItemRecipe", pos, ownerName);
    if (!item) return;
    item->InitRecipe(GameData::Instance()->GetRandomRecipeType(), CharacterType::ALL);
    // Counted only after the item has been placed, so a missing template does not use up the plan.
    ++m_TotalDroppedRecipe;
}

void IngameManager::DropEquipment(Vec3 pos, std::string_view ownerName) {
    // Checked before anything is placed, which holds for bosses as well as for medium enemies.
    if (m_TotalDroppedEquip == m_TotalEquip) return;
    const auto item = PlaceItem<IngameEquipItem>("ItemEquip", pos, ownerName);
    if (!item) return;
    const Rarity rarity = GameData::GetDropEquipmentItemChance(m_CurrentLevel).GetRandomItem();
    const EquipmentConfigData& config = GameData::Instance()->GetRandomEquipmentConfigByRarity(rarity);
    item->InitEquipment(config.id, static_cast<int>(config.equipmentType));
    ++m_TotalDroppedEquip;
}

void IngameManager::DropGear(Vec3 pos, std::string_view ownerName) {
    const auto item = PlaceItem<GearItem>("GearItem", pos, ownerName);
    if (!item) return;
    m_CurrentGearDropRate = kStartGearRate;
    item->SetupGear(GetRandomGearData());
    // Starts the wait for the next gear; until it is over, IsReadyToDropGear stops RollGear.
    DelayDropGearStage();
}

std::shared_ptr<GearData> IngameManager::GetRandomGearData() const {
    // A player at level 0 gets a fixed gear for his first one. The stored flag is set at once, so
    // this happens a single time, even across matches.
    if (ProfileManager::MyProfile().lv == 0 && engine::Prefs::GetInt(Keys::key_first_dropping_gear) != 1) {
        engine::Prefs::SetInt(Keys::key_first_dropping_gear, 1);
        return MakeMatchGear(kFirstGear);
    }
    ChanceTable<int> table;
    for (const auto& [id, stacks] : kGears) {
        // All candidates weigh the same. The six stacking gears are always entered, so the table
        // is never empty, even for a hero who has all the others.
        if (stacks || std::ranges::count(CurrentCharacter()->GetGearItems(), id) == 0) table.AddItem(id, 1);
    }
    return MakeMatchGear(table.GetRandomItem());
}

std::shared_ptr<GearData> IngameManager::MakeMatchGear(int gearDataID) {
    auto gear = std::make_shared<GearData>();
    gear->Init(gearDataID, kMatchGearLevel);
    return gear;
}

// The wait is 2 in the campaign and 3 in endless mode; other modes leave the record's delay as it
// is.
void IngameManager::DelayDropGearStage() {
    if (Mode() == GameMode::CAMPAIGN) GetMatchData().SetDropGearDelay(kCampaignRoomsPerGear);
    if (Mode() == GameMode::ENDLESS) GetMatchData().SetDropGearDelay(kEndlessRoomsPerGear);
}

bool IngameManager::IsReadyToDropGear() const { return GetMatchData().IsActiveDropGear(); }

// Experience goes to the record and to the hero's profile alike, so the profile must not be
// credited again when the match ends.
void IngameManager::AddInstageEXP(int amount) {
    GetMatchData().AddEXP(amount);
    ProfileManager::MyProfile().AddExpToCharacter(static_cast<int>(CurrentCharacter()->GetCharacterType()), amount);
}

void IngameManager::AddGearData(int gearDataID) { GetMatchData().AddGear(gearDataID); }

void IngameManager::AddInstageEarningItem(const ItemPackage& ip) {
    // The record receives a package of its own, so later changes to the caller's do not reach it.
    const auto earned = ItemPackage::Make(ip.it, ip.GetAmount());
    earned->i2 = ip.i2;
    earned->i3 = ip.i3;
    earned->i4 = ip.i4;
    earned->i5 = ip.i5;
    // Relies on the order of ItemType: everything from WEAPON to WING is equipment and is handled
    // below. Other kinds are added to the record, and the HUD shows the resulting total.
    if (ip.it < ItemType::WEAPON || ip.it > ItemType::WING) return ShowTotal(*GetMatchData().AddItem(earned));
    GetMatchData().AddEquipItem(earned);
    GUIManager::Instance()->GetPanelIngame()->ShowEquipmentItemRewards(ip);
}

BigNumber IngameManager::AddInstageEarningItem(ItemType itemType, BigNumber amount) {
    const auto total = GetMatchData().AddItem(itemType, amount.ToInt());
    ShowTotal(*total);
    return total->GetAmount();
}

IngameManager::Rewards IngameManager::GetInstageRewards() const {
    // Copies the list but not the packages, which stay shared with the record; changing one
    // through the result would change the record too.
    Rewards rewards = GetMatchData().its;
    std::ranges::copy(GetMatchData().eqs, std::back_inserter(rewards));
    return rewards;
}

int IngameManager::GetInstageEXP() const { return GetMatchData().e; }

}  // namespace game
