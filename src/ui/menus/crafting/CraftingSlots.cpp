/*
 * Implements the item tiles and the two kinds of slot used for crafting and fusing. A tile only
 * reports clicks through its callbacks, and the page decides what they mean. A CraftingSlot owns a
 * tile of its own that shows the same item data as the tile picked in the list, so one item can be
 * on screen twice under the same inventory id.
 */
#include "ui/menus/crafting/CraftingSlots.h"

#include "core/GameTypes.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"
#include "profile/EquipmentItemData.h"

namespace game {
namespace {

using engine::Tween;

constexpr float kSlotTime = 0.2f;
constexpr float kGrowTime = 1;
constexpr float kContentDelay = 0.2f;
constexpr float kContentTime = 0.5f;
constexpr float kLightUpDelay = 0.45f;
constexpr float kLightUpTime = 0.5f;

}  // namespace

void UIItemCraftAndSlot::Describe(Fields<UIItemCraftAndSlot>& fields) {
    fields.Inherit<UIItem>();
    fields.Operation("OnSlotClick", &UIItemCraftAndSlot::OnSlotClick);
}

void UIItemCraftAndSlot::Hold(std::shared_ptr<EquipmentItemData> item) {
    data = std::move(item);
    Setup(*data);
    SetReadyCraft(false);
}

Routine UIItemCraftAndSlot::Reveal(engine::Ease ease) {
    const Ref<Object> tile = GetObject(), content = m_ImageRarity->GetObject();
    tile->SetLocalScale(0);
    content->SetLocalScale(0);
    m_ImageItem->SetColor({0, 0, 0, 1});
    Tween::Scale(tile, 1, kGrowTime).Eased(ease);
    // Counted from the start, the tile grows from 0 to 1 s, the content from 0.2 to 0.7 s, and the
    // picture lights up from 0.65 to 1.15 s. The routine itself ends once the last tweens are
    // started, so awaiting it does not mean waiting for the animation.
    co_await engine::Seconds(kContentDelay);
    Tween::Tint(m_ImageItem, engine::kWhite, kLightUpTime).Delayed(kLightUpDelay);
    Tween::Scale(content, 1, kContentTime).Eased(ease);
}

void UIItemCraftAndSlot::SetReadyCraft(bool isReady) {
    IsReadyCraft = isReady;
    SetSelect(isReady);
}

void UIItemCraftAndSlot::OnClick() {
    UIItem::OnClick();
    IsReadyCraft ? OnDeselect() : OnSelect();
}

void UIItemCraftAndSlot::OnSelect() {
    if (OnSelectCallBack) OnSelectCallBack(*this);
}

void UIItemCraftAndSlot::OnDeselect() {
    SetReadyCraft(false);
    if (OnDeselectCallBack) OnDeselectCallBack(*this);
}

void UIItemCraftAndSlot::OnSlotClick() {
    // The callback is moved out before it runs. A second click then finds none, and DropSlot,
    // which the callback may reach, can clear the member without destroying the function that is
    // running.
    if (const Tapped callback = std::exchange(OnSlotClickCallBack, nullptr)) callback(*this);
}

void CraftingSlot::FillSlot(const UIItemCraftAndSlot& item, UIItemCraftAndSlot::Tapped onSlotClick) {
    filled = true;
    slot->Hold(item.data);
    slot->OnSlotClickCallBack = std::move(onSlotClick);
    const Ref<Object> tile = slot->GetObject();
    tile->SetLocalScale(0);
    tile->SetActive(true);
    // A drop may still be shrinking this tile, and its completion would hide the slot just filled.
    Tween::KillAll(tile);
    Tween::Scale(tile, 1, kSlotTime).Eased(engine::Ease::OutBack);
}

void CraftingSlot::DropSlot() {
    // The slot counts as free at once, so it can be filled again during the 0.2 s in which the old
    // tile shrinks.
    filled = false;
    slot->OnSlotClickCallBack = nullptr;
    const Ref<Object> tile = slot->GetObject();
    Tween::KillAll(tile);
    Tween::Scale(tile, 0, kSlotTime).Eased(engine::Ease::InBack).OnComplete([tile] { tile->SetActive(false); });
}

void CraftingSlot::Clear() {
    filled = false;
    slot->SetActive(false);
}

void UIFuseSlot::Describe(Fields<UIFuseSlot>& fields) {
    fields("m_UIItem", &UIFuseSlot::m_UIItem);
    fields("m_PanelLock", &UIFuseSlot::m_PanelLock);
}

void UIFuseSlot::SetLock(bool isLock) {
    IsUnlock = !isLock;
    m_PanelLock->SetActive(isLock);
}

void UIFuseSlot::Add(std::shared_ptr<EquipmentItemData> item) {
    m_DeviceID = item->did;
    m_InventoryID = item->id;
    m_EquipmentType = item->dvt;
    m_UIItem->Setup(*item);
    // Moved only now, because the lines above still read through item.
    m_EquipmentItemData = std::move(item);
    // The id is read at the time of the click, so the callback reports whatever item the slot
    // holds then.
    m_UIItem->m_OnClickCallback = [this] {
        if (m_OnRemoveItem) m_OnRemoveItem(m_InventoryID);
    };
    m_UIItem->SetActive(true);
}

void UIFuseSlot::Clear() {
    m_EquipmentItemData = nullptr;
    // A device id of 0 is what makes IsFree true again.
    m_DeviceID = m_InventoryID = 0;
    m_EquipmentType = EquipmentType::NONE;
    m_UIItem->SetActive(false);
}

}  // namespace game
