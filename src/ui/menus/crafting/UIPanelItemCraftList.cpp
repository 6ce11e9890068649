/*
 * Keeps the player's unworn items sorted and shows those of one kind as pooled tiles. `Setup` only
 * prepares the list; tiles change when `ActiveEquipmentByType` is called. The tap callbacks are
 * stored here and handed to the tiles each time they are shown.
 */
#include "ui/menus/crafting/UIPanelItemCraftList.h"

#include "config/GameData.h"
#include "core/EventManager.h"
#include "engine/ui/Dropdown.h"
#include "profile/EquipmentItemData.h"
#include "ui/CommonTexts.h"
#include "ui/menus/crafting/PanelCrafting.h"

namespace game {
namespace {

// Shared by `Setup` and `IsUpToDate`, so that both judge by the same filter.
UIPanelItemCraftList::Items Unworn(UIPanelItemCraftList::Items items) {
    std::erase_if(items, [](const auto& item) { return item->IsUsing(); });
    return items;
}

}  // namespace

void UIPanelItemCraftList::Describe(Fields<UIPanelItemCraftList>& fields) {
    fields("panelCrafting", &UIPanelItemCraftList::panelCrafting);
    fields("m_DropdownSelectSortType", &UIPanelItemCraftList::m_DropdownSelectSortType);
    fields("m_PanelItem", &UIPanelItemCraftList::m_PanelItem);
    fields("m_EmptyNote", &UIPanelItemCraftList::m_EmptyNote);
    fields("m_UIItemCraftingPrefab", &UIPanelItemCraftList::m_UIItemCraftingPrefab);
    fields.Operation("OnChangeSortingType", &UIPanelItemCraftList::OnChangeSortingType);
}

void UIPanelItemCraftList::Setup(Items owned, UIItemCraftAndSlot::Tapped onSelect,
                                 UIItemCraftAndSlot::Tapped onDeselect) {
    m_EquipmentItems = Unworn(std::move(owned));
    OnSelectCallBack = std::move(onSelect);
    OnDeselectCallBack = std::move(onDeselect);
    OnSorting();

    // `OnChangeSortingType` casts the chosen option's index to `SortingType`, so the options must
    // stay in the order of that enum.
    const auto nameSortingTypes = [this] {
        m_DropdownSelectSortType->SetOptions(
            {GameText(kSortByTypeTextID), GameText(kSortByRarityTextID), GameText(kLevelTextID)});
    };
    nameSortingTypes();
    // The list is set up again after every craft.
    EventManager::StopListening(Keys::UpdateText, this);
    EventManager::StartListening(Keys::UpdateText, this, nameSortingTypes);
}

bool UIPanelItemCraftList::IsUpToDate(const Items& owned) const {
    // Ignores order but compares pointers, not contents: the same items sorted differently still
    // match, while an equal copy of one does not. Putting an item on or taking it off also makes
    // the list outdated.
    return std::ranges::is_permutation(Unworn(owned), m_EquipmentItems);
}

void UIPanelItemCraftList::OnSorting() {
    // The id settles ties. The sort is not stable, so equal items could otherwise change places
    // between two sorts.
    std::ranges::sort(m_EquipmentItems, {},
                      [this](const auto& item) { return std::pair(SortKeys(*item, m_CurrentSortingType), item->id); });
}

void UIPanelItemCraftList::ActiveEquipmentByType(EquipmentType type) {
    // A copy, so that the items of other kinds remain for the next recipe.
    Items shown = m_EquipmentItems;
    std::erase_if(shown, [type](const auto& item) { return item->dvt != type; });
    UpdateUIItemInfo(shown);
}

void UIPanelItemCraftList::UpdateUIItemInfo(const Items& shown) {
    m_EmptyNote->SetActive(shown.empty());
    m_UIItemPools.Show(shown, m_UIItemCraftingPrefab, m_PanelItem, [this](UIItemCraftAndSlot& tile, const auto& item) {
        tile.Hold(item);
        tile.OnSelectCallBack = OnSelectCallBack;
        tile.OnDeselectCallBack = OnDeselectCallBack;
    });
}

Ref<UIItemCraftAndSlot> UIPanelItemCraftList::GetUIItem(int inventoryID) const {
    for (const auto& tile : m_UIItemPools) {
        // The pool also holds hidden tiles, which may still carry the id of an item they showed
        // earlier.
        if (tile->GetObject().IsActiveSelf() && tile->m_InventoryID == inventoryID) return tile;
    }
    return nullptr;
}

void UIPanelItemCraftList::OnChangeSortingType() {
    m_CurrentSortingType = static_cast<SortingType>(m_DropdownSelectSortType->Value());
    OnSorting();
    // Sorting reorders the stored list but not the tiles, so the current recipe is chosen again.
    // This also empties the crafting slots.
    panelCrafting->OnSelectRecipe(panelCrafting->CurrentRecipe());
}

}  // namespace game
