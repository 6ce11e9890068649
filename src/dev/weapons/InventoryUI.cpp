/*
 * Clears windows, fills the crafting grid, draws stars and stats, and sorts tiles for the older
 * weapon screens. It keeps no state: the lists belong to the caller and are changed in place.
 * `LoadCraftInventory` puts each tile inside a cell, and `SortInventory` relies on that nesting.
 */
#include "dev/weapons/InventoryUI.h"

#include <algorithm>

#include "config/GameData.h"
#include "dev/weapons/WeaponTiles.h"
#include "engine/base/Text.h"
#include "profile/EquipmentItemData.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "ui/menus/inventory/LegacyHolders.h"

namespace game {
namespace {

enum class SortOrder { Rarity = 1, Rank, Level };

// Loops over a copy of the children, because `DestroyNow` changes the object's own list. A spared
// child is kept, but the search goes on below it.
void DestroyBelow(const Object& object, std::string_view sparedName) {
    const std::vector<Ref<Object>> children(object.Children().begin(), object.Children().end());
    for (const auto& child : children) {
        if (!child->IsActiveSelf()) continue;
        child->Name() == sparedName ? DestroyBelow(*child, sparedName) : child->DestroyNow();
    }
}

}  // namespace

void InventoryUI::RemoveItem(int inventoryID) { ProfileManager::MyProfile().RemoveWeapon(inventoryID); }

void InventoryUI::RemoveChildren(Object& parent) { DestroyBelow(parent, parent.Name()); }

// `items`, `tiles` and the slot ids all start in the order of `eqi`. Sorting `tiles` later ends
// that match, while each tile keeps its slot id.
void InventoryUI::LoadCraftInventory(Object& window, Vec3 anchor, std::vector<Ref<Object>>& items,
                                     std::vector<Ref<UIItemCraft>>& tiles, Template tileTemplate, CraftingUI& screen) {
    RemoveChildren(window);
    items.clear();
    tiles.clear();
    PlayerProfile& profile = ProfileManager::MyProfile();
    for (int index = 0; const auto& item : profile.eqi) {
        const auto& cell = items.emplace_back(engine::Instantiate(tileTemplate, anchor, engine::kNoRotation, &window));
        tiles.emplace_back(cell->GetComponentInChildren<UIItemCraft>())->Offer(screen, index++, *item);
    }
    profile.SaveDataToLocal(false);
}

void InventoryUI::LoadStars(std::span<const Ref<Object>> stars, int rank) {
    for (int index = 0; const auto& star : stars) star->SetActive(index++ < rank);
}

void InventoryUI::ShowStats(WeaponSlot& slot, const WeaponData& weapon) {
    slot.Damage = weapon.GetConfigData()->GetBaseAttackDamage(weapon.lv);
    slot.RateOfFire = weapon.GetConfigData()->GetRateOfFire(weapon.lv);
    slot.Att->SetText(engine::ToText(slot.Damage));
    slot.Rof->SetText(engine::ToText(slot.RateOfFire));
    slot.Shld->SetText("100");
    slot.Lv->SetText(engine::ToText(weapon.lv));
}

// Rank and level swap their arguments to put the highest first: ranks 1, 3, 2 become 3, 2, 1.
// Negating the comparison instead would make equal tiles come before each other, which a sort does
// not allow.
void InventoryUI::SortInventory(std::vector<Ref<UIItemCraft>>& tiles, int order) {
    std::ranges::stable_sort(tiles, [order](const auto& a, const auto& b) {
        switch (static_cast<SortOrder>(order)) {
            case SortOrder::Rarity: return SortByRarity(*a, *b);
            case SortOrder::Rank: return SortByRank(*b, *a);
            case SortOrder::Level: return SortByLv(*b, *a);
        }
        return false;
    });
    // The cell around the tile is moved, since the cells are the siblings in the window.
    for (int index = 0; const auto& tile : tiles) tile->GetObject().Parent()->SetSiblingIndex(index++);
}

bool InventoryUI::SortByRarity(const UIItem& a, const UIItem& b) { return a.m_Rarity < b.m_Rarity; }

bool InventoryUI::SortByRank(const UIItem& a, const UIItem& b) { return a.m_Rank < b.m_Rank; }

bool InventoryUI::SortByLv(const UIItem& a, const UIItem& b) { return a.m_Level < b.m_Level; }

}  // namespace game
