/*
 * Opens loot boxes: it turns a box type into a list of item packages for the current player. Some
 * boxes first add gold that grows with the player's level, or one item of a set rarity, and then
 * all of them draw rows by chance from the table of their type. A drawn row that stands for
 * equipment becomes a concrete item through GetRandomEquipmentConfigData, which itself depends on
 * the player's progress. The very first video box skips all this and gives a set gift.
 */
#include "config/GameData.h"
#include "core/GameTypes.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"

namespace game {
namespace {

/// The gold that comes with a box on top of its rolls.
struct BonusGold {
    // Gold added for ten levels above the first, and in proportion between them: with 5000, level
    // 6 adds 5 / 10 * 5000 = 2500.
    float perTenLevels;
    int base;

    // Expects a level of 1 or more, as a lower one makes the level part negative. For kNormalGold
    // at level 21 the level part is 10000, so the sum is 11000 plus a few random coins.
    int At(int level) const {
        const int spare = engine::Random::Range(level - 1, level + 2);
        // Step by step in single precision: at some levels the result is one short of the round figure.
        const int levelPart = static_cast<int>(static_cast<float>(level - 1) / 10 * perTenLevels);
        return std::max(spare, 1) + levelPart + base;
    }
};

constexpr BonusGold kNormalGold{5000, 1000};
constexpr BonusGold kEpicGold{10000, 4000};
constexpr BonusGold kVideoGold{6000, 1000};
constexpr int kFirstVideoGold = 5000;
constexpr int kLegendRolls = 4;

std::shared_ptr<ItemPackage> Bundle(ItemType type, int amount) {
    return std::make_shared<ItemPackage>(type, amount, "");
}

// The package type tells only the kind of equipment, so i2 has to carry the ID of the exact item.
std::shared_ptr<ItemPackage> BundleOf(const EquipmentConfigData& item, int amount = 1) {
    auto bundle = Bundle(ItemTypeOf(item.equipmentType).value(), amount);
    bundle->i2 = item.id;
    return bundle;
}

// The rarity of a row counts only for equipment, where it steers the draw of the item. Other rows
// keep their type and amount, and a recipe is also set up for ALL characters.
std::shared_ptr<ItemPackage> Realise(const GameData& data, const LootBoxData& row) {
    if (const auto kind = EquipmentTypeOf(row.type))
        return BundleOf(*data.GetRandomEquipmentConfigData(*kind, row.rarity), row.amount);
    auto bundle = Bundle(row.type, row.amount);
    if (const auto recipe = RecipeTypeOf(row.type)) bundle->initRecipe(*recipe, CharacterType::ALL, row.amount);
    return bundle;
}

}  // namespace

const std::vector<LootBoxData>& GameData::GetLootBoxData(BoxType type) const {
    switch (type) {
        case BoxType::NORMAL: return m_LootBoxNormal;
        case BoxType::EPIC: return m_LootBoxEpic;
        case BoxType::LEGEND: return m_LootBoxLegend;
        case BoxType::VIDEO: return m_LootBoxVideo;
    }
    // Reached only by a value that has no case above. Leaving out a default lets the compiler warn
    // when a new BoxType is not handled.
    detail::ThrowMissingKey("box", static_cast<int>(type));
}

// The list is built locally and returned at the end, so if a draw throws, the caller gets no
// half-filled box. A legend box holds five packages, one fixed and four rolled; an epic box holds
// three.
ItemPackages GameData::GetRandomLootBoxReward(BoxType type) const {
    auto& profile = ProfileManager::MyProfile();
    ItemPackages rewards;
    if (type == BoxType::VIDEO && profile.IsFirstWatchVideo()) {
        rewards = {Bundle(ItemType::GOLD, kFirstVideoGold),
                   BundleOf(GetRandomLazrWeaponConfigDataByRarity(Rarity::RARE))};
        // Only now, so that a pick that fails does not use up the gift.
        profile.MarkPassedFirstWatch();
        return rewards;
    }

    const auto addGold = [&](BonusGold gold) {
        // A level below 1 is raised to 1 to keep the level part from going negative.
        rewards.push_back(Bundle(ItemType::GOLD, gold.At(std::max(profile.lv, 1))));
    };
    switch (type) {
        case BoxType::NORMAL:
            if (engine::Random::Range(0, 2) == 1) addGold(kNormalGold);
            break;
        case BoxType::EPIC:
            addGold(kEpicGold);
            FixedEpicBox(rewards);
            break;
        case BoxType::LEGEND: FixedLegendBox(rewards); break;
        case BoxType::VIDEO: addGold(kVideoGold); break;
    }
    RollLootBox(rewards, type, type == BoxType::LEGEND ? kLegendRolls : 1);
    return rewards;
}

// Builds the chance table once and draws from it for each roll, so the same row can come up more
// than once. The table holds pointers to the rows of the box, which must not change meanwhile.
void GameData::RollLootBox(ItemPackages& rewards, BoxType type, int rolls) const {
    ChanceTable<const LootBoxData*> rows;
    for (const LootBoxData& row : GetLootBoxData(type)) rows.AddItem(&row, row.chance);
    // Checked before the first draw, so an empty box fails with its name in the message.
    if (rows.Count() == 0)
        throw std::out_of_range(fmt::format("the {} box has nothing to draw", engine::EnumName(type)));

    for (int roll = 0; roll < rolls; ++roll) {
        const LootBoxData& row = *rows.GetRandomItem();
        Log::Info("Loot item {} amount {}", engine::EnumName(row.type), row.amount);
        rewards.push_back(Realise(*this, row));
    }
}

void GameData::FixedEpicBox(ItemPackages& rewards) const { AddFixedItem(rewards, Rarity::RARE); }

void GameData::FixedLegendBox(ItemPackages& rewards) const { AddFixedItem(rewards, Rarity::LEGEND); }

// The weights add up to 100 and name only kinds that GetRandomEquipmentConfigData handles, so the
// pointer it returns here is not null.
void GameData::AddFixedItem(ItemPackages& rewards, Rarity rarity) const {
    const ChanceTable<EquipmentType> kinds{{EquipmentType::HELMET, 35},
                                           {EquipmentType::ARMOR, 35},
                                           {EquipmentType::WEAPON, 20},
                                           {EquipmentType::WING, 10}};
    rewards.push_back(BundleOf(*GetRandomEquipmentConfigData(kinds.GetRandomItem(), rarity)));
}

// Part of the sum is random, so two calls for the same level can differ by a few coins. Unlike the
// box itself, this does not raise a level below 1.
int GameData::GetFixedNormalBoxGold(int level) { return kNormalGold.At(level); }

int GameData::GetFixedEpicBoxGold(int level) { return kEpicGold.At(level); }

int GameData::GetFixedVideoBoxGold(int level) { return kVideoGold.At(level); }

}  // namespace game
