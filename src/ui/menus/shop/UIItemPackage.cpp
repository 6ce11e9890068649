/*
 * Shows one reward as either a picture with an amount or an equipment tile. Setup switches between
 * the two views, and the equipment tile is built on first need and kept for later calls.
 */
#include "ui/menus/shop/UIItemPackage.h"

#include "core/GameTypes.h"
#include "core/SpriteManager.h"
#include "engine/scene/Templates.h"
#include "ui/menus/widgets/UIItemReward.h"

namespace game {

void UIMiscItem::Describe(Fields<UIMiscItem>& fields) {
    fields("m_ImageItem", &UIMiscItem::m_ImageItem);
    fields("m_TextAmount", &UIMiscItem::m_TextAmount);
}

void UIMiscItem::Setup(ItemType itemType, BigNumber amount) {
    m_ImageItem->SetSprite(SpriteManager::Instance()->GetItemSprite(itemType));
    m_TextAmount->SetText(amount.ToString3());
}

void UIItemPackage::Describe(Fields<UIItemPackage>& fields) {
    fields("m_UIMiscItem", &UIItemPackage::m_UIMiscItem);
    fields("m_UIEquipItemPrefab", &UIItemPackage::m_UIEquipItemPrefab);
}

void UIItemPackage::Setup(const std::shared_ptr<ItemPackage>& item) {
    const bool isEquipment = item->it == ItemType::EQUIPMENT;
    m_UIMiscItem->SetActive(!isEquipment);
    // There is no equipment tile until the first equipment item, when SetupEquipItem creates it; a
    // tile left from an earlier item is hidden here for the other kinds.
    if (m_UIEquipItem) m_UIEquipItem->SetActive(isEquipment);
    isEquipment ? SetupEquipItem(*item) : SetupMiscItem(*item);
}

void UIItemPackage::SetupMiscItem(const ItemPackage& item) {
    m_UIMiscItem->Setup(item.it, BigNumber(item.GetAmount()));
}

void UIItemPackage::SetupEquipItem(const ItemPackage& item) {
    if (!m_UIEquipItem) m_UIEquipItem = engine::Instantiate(m_UIEquipItemPrefab, &GetObject());
    m_UIEquipItem->GetComponent<UIItemReward>()->Setup(item);
}

}  // namespace game
