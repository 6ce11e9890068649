#pragma once

#include <memory>

#include "config/ItemPackage.h"

namespace game {

/// One thing that a loot box can hold.
struct LootBoxData {
    int id;
    ItemType type;
    int amount;
    int chance;     ///< Its weight; at 0 or less it never comes.
    Rarity rarity;  ///< Of equipment.
};

/// What winning a campaign level pays.
struct PassLevelReward {
    int level = 0;
    ItemPackages rewards;
};

/// A gift for staying in the game for a while.
struct OnlineRewardPackage {
    int id = 0;
    double requiredTime = 0;  ///< Seconds.
    std::shared_ptr<ItemPackage> item;

    void AddItemPackage(const ItemPackage& kind, int amount) { item = ItemPackage::Make(kind.it, amount); }
};

/// One day of the monthly gift calendar.
struct DailyGiftPack {
    int m_DayIndex = 0;
    Rarity m_Rarity{};  ///< The tile's frame.
    std::shared_ptr<ItemPackage> m_ItemPack = std::make_shared<ItemPackage>();

    /// Marks the day as claimed and grants its gift.
    void OnClaim() const;
};

}  // namespace game
