#pragma once

#include <span>
#include <vector>

#include "core/Engine.h"

namespace game {

class CraftingUI;
class UIItem;
class UIItemCraft;
class WeaponData;
class WeaponSlot;

/// What the older weapon screens share.
class InventoryUI {
public:
    /// An id that is no weapon's is ignored.
    static void RemoveItem(int inventoryID);
    /// At once. It spares what is switched off, and what has the parent's name.
    static void RemoveChildren(Object& parent);
    /// One tile for each item that the player owns.
    static void LoadCraftInventory(Object& window, Vec3 anchor, std::vector<Ref<Object>>& items,
                                   std::vector<Ref<UIItemCraft>>& tiles, Template tileTemplate, CraftingUI& screen);
    static void LoadStars(std::span<const Ref<Object>> stars, int rank);
    /// Writes a weapon's attack, rate of fire, shield and level.
    static void ShowStats(WeaponSlot& slot, const WeaponData& weapon);

    /// `order` is 1 for rarity, 2 for rank and 3 for level; any other keeps the list's order.
    static void SortInventory(std::vector<Ref<UIItemCraft>>& tiles, int order);
    static bool SortByRarity(const UIItem& a, const UIItem& b);
    static bool SortByRank(const UIItem& a, const UIItem& b);
    static bool SortByLv(const UIItem& a, const UIItem& b);
};

}  // namespace game
