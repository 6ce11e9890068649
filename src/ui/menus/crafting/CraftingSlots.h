#pragma once

#include <functional>
#include <memory>

#include "core/GameTypes.h"
#include "engine/scene/Ease.h"
#include "ui/menus/widgets/UIItem.h"

namespace game {

/// An item's tile on the crafting page: in the list of candidates, in a slot, or as the result.
class UIItemCraftAndSlot : public UIItem {
public:
    using Tapped = std::function<void(UIItemCraftAndSlot&)>;

    static void Describe(Fields<UIItemCraftAndSlot>& fields);

    /// Shows the item, not marked for crafting.
    void Hold(std::shared_ptr<EquipmentItemData> item);
    /// The picture comes out of the dark as the tile grows.
    Routine Reveal(engine::Ease ease);
    /// Marks it as placed for crafting, and shows the tick.
    void SetReadyCraft(bool isReady);

    void OnClick() override;
    /// Leaves it to the page to mark the tile, since there may be no room.
    void OnSelect();
    void OnDeselect();
    /// Each filling of a slot answers one click.
    void OnSlotClick();

    bool IsReadyCraft = false;
    std::shared_ptr<EquipmentItemData> data;
    Tapped OnSelectCallBack, OnDeselectCallBack, OnSlotClickCallBack;
};

/// One of the places into which the items to be used up are put.
class CraftingSlot : public Component {
public:
    static void Describe(Fields<CraftingSlot>& fields) { fields("slot", &CraftingSlot::slot); }

    void FillSlot(const UIItemCraftAndSlot& item, UIItemCraftAndSlot::Tapped onSlotClick);
    void DropSlot();
    /// Empties it at once.
    void Clear();
    bool Holds(int inventoryID) const { return filled && slot->m_InventoryID == inventoryID; }

    bool filled = false;

private:
    Ref<UIItemCraftAndSlot> slot;
};

/// A place for an item that is to be sacrificed in a fuse.
class UIFuseSlot : public Component {
public:
    static void Describe(Fields<UIFuseSlot>& fields);

    void SetLock(bool isLock);
    bool IsFree() const { return m_DeviceID <= 0; }
    void Add(std::shared_ptr<EquipmentItemData> item);
    void Clear();

    int m_DeviceID = 0;
    int m_InventoryID = 0;
    EquipmentType m_EquipmentType = EquipmentType::NONE;
    std::shared_ptr<EquipmentItemData> m_EquipmentItemData;
    std::function<void(int inventoryID)> m_OnRemoveItem;
    bool IsUnlock = false;

private:
    Ref<UIItem> m_UIItem;
    Ref<Object> m_PanelLock;
};

}  // namespace game
