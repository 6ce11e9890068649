#pragma once

#include "ui/menus/crafting/CraftingSlots.h"
#include "ui/menus/widgets/UIPanelItemList.h"

namespace game {

class PanelCrafting;

/// The sorted grid of items that can be used up in a craft: those of the recipe's kind that no hero wears.
class UIPanelItemCraftList : public Component {
public:
    using Items = std::vector<std::shared_ptr<EquipmentItemData>>;

    static void Describe(Fields<UIPanelItemCraftList>& fields);

    /// `ActiveEquipmentByType` then shows them.
    void Setup(Items owned, UIItemCraftAndSlot::Tapped onSelect, UIItemCraftAndSlot::Tapped onDeselect);
    /// Whether it lists exactly the unworn ones among these.
    bool IsUpToDate(const Items& owned) const;
    /// Shows the items of that kind, none of them marked.
    void ActiveEquipmentByType(EquipmentType type);
    /// Empty unless the item's tile is shown.
    Ref<UIItemCraftAndSlot> GetUIItem(int inventoryID) const;
    void OnChangeSortingType();

private:
    void OnSorting();
    void UpdateUIItemInfo(const Items& shown);

    Ref<PanelCrafting> panelCrafting;
    Ref<engine::Dropdown> m_DropdownSelectSortType;
    Ref<Object> m_PanelItem, m_EmptyNote;
    Template m_UIItemCraftingPrefab;

    MiniPool<UIItemCraftAndSlot> m_UIItemPools;
    Items m_EquipmentItems;
    SortingType m_CurrentSortingType = SortingType::TYPE;
    UIItemCraftAndSlot::Tapped OnSelectCallBack, OnDeselectCallBack;
};

}  // namespace game
