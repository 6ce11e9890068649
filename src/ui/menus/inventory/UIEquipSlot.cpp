/*
 * Fills one equipment slot and passes on its clicks. Items come in through Setup, while the
 * courier is read from the player's profile, so the slot holds no item for it. Lock state and
 * content are set separately, and a click needs both.
 */
#include "ui/menus/inventory/UIEquipSlot.h"

#include "config/PetRecords.h"
#include "core/GameTypes.h"
#include "profile/EquipmentItemData.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "ui/menus/widgets/UIItem.h"

namespace game {

void UIEquipSlot::Describe(Fields<UIEquipSlot>& fields) {
    fields("m_UIItem", &UIEquipSlot::m_UIItem);
    fields("m_PanelLocked", &UIEquipSlot::m_PanelLocked);
    fields("m_EquipType", &UIEquipSlot::m_EquipType);
    fields.Operation("OnClick", &UIEquipSlot::OnClick);
}

void UIEquipSlot::Setup(std::shared_ptr<EquipmentItemData> equipData) {
    m_EquipmentItemData = equipData;
    m_UIItem->SetActive(equipData != nullptr);
    if (!equipData) return;
    if (equipData->dvt == EquipmentType::COURIER) return SetupCourier();
    m_UIItem->Setup(*equipData);
}

void UIEquipSlot::SetupCourier() {
    const auto courier = ProfileManager::MyProfile().GetEquipedCourierData();
    m_UIItem->SetActive(courier != nullptr);
    if (!courier) return;
    // A courier has no EquipmentItemData, so its values are passed one by one, with a fixed rank
    // of 1.
    m_UIItem->Setup(UIItem::kUnowned, courier->id, EquipmentType::COURIER, courier->m_Rarity, CharacterType::ALL,
                    courier->lv, /*rank=*/1);
}

void UIEquipSlot::SetUnLocked(bool isUnlocked) {
    IsUnlocked = isUnlocked;
    m_PanelLocked->SetActive(!isUnlocked);
    // Unlocking does not bring the picture back; Setup or SetupCourier has to run again for that.
    if (!isUnlocked) m_UIItem->SetActive(false);
}

void UIEquipSlot::OnClick() {
    const bool hasContent = m_EquipType == EquipmentType::COURIER || m_EquipmentItemData;
    if (IsUnlocked && hasContent && m_OnClick) m_OnClick();
}

}  // namespace game
