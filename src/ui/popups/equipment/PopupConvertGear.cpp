/*
 * Runs a draw-and-keep loop on one socketed gear. Setup fixes the price and shows the gear with no
 * offer; OnConvert pays for a draw and puts the result in m_UINextGear; OnSave sockets that offer
 * and calls Setup again with it as the current gear. The offer is held only by that widget, so
 * another draw or a new Setup discards it.
 */
#include "ui/popups/equipment/PopupConvertGear.h"

#include "config/GameData.h"
#include "core/GUIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "profile/EquipmentItemData.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "ui/menus/widgets/UIGear.h"
#include "ui/popups/equipment/ItemTexts.h"
#include "ui/popups/equipment/Sockets.h"

namespace game {

void PopupConvertGear::Describe(Fields<PopupConvertGear>& fields) {
    fields.Inherit<GearPopup>();
    fields("m_UICurrentGear", &PopupConvertGear::m_UICurrentGear);
    fields("m_UINextGear", &PopupConvertGear::m_UINextGear);
    fields("m_TextGoldCost", &PopupConvertGear::m_TextGoldCost);
    fields("m_TextDustCost", &PopupConvertGear::m_TextDustCost);
    fields("m_TextCurrentGearDescription", &PopupConvertGear::m_TextCurrentGearDescription);
    fields("m_TextNextGearDescription", &PopupConvertGear::m_TextNextGearDescription);
    fields("m_TextGearLevel", &PopupConvertGear::m_TextGearLevel);
    fields("m_TextGearNextLevel", &PopupConvertGear::m_TextGearNextLevel);
    fields("m_ButtonConvert", &PopupConvertGear::m_ButtonConvert);
    fields("m_ButtonSave", &PopupConvertGear::m_ButtonSave);
    fields("m_UnknowText", &PopupConvertGear::m_UnknowText);
}

void PopupConvertGear::WhenCreated() {
    Init(false);
    GUIManager::AddClickEvent2(m_ButtonConvert, [this] { OnConvert(); });
    GUIManager::AddClickEvent2(m_ButtonSave, [this] { OnSave(); });
}

void PopupConvertGear::Setup(std::shared_ptr<GearData> gearData, int slotID,
                             std::shared_ptr<EquipmentItemData> equipmentItemData) {
    m_GearData = std::move(gearData);
    m_SlotID = slotID;
    m_EquipmentItemData = std::move(equipmentItemData);
    const Rarity rarity = m_EquipmentItemData->GetRarity();
    // The price follows the rarity of the item, not of the gear, and so stays the same from draw
    // to draw.
    m_Price = {GameData::GetConvertGearGoldCost(rarity), GameData::GetConvertGearGadiumCost(rarity)};
    m_TextGoldCost->SetText(m_Price.gold.ToString());
    m_TextDustCost->SetText(std::to_string(m_Price.gadium));

    m_UICurrentGear->Setup(m_GearData, UIGear::kNoSocket, {});
    m_TextGearLevel->SetText(GearLevelText(m_GearData->l));
    // Both labels show the same level, since a drawn gear is made at the current gear's level.
    m_TextGearNextLevel->SetText(GearLevelText(m_GearData->l));
    m_TextCurrentGearDescription->SetText(m_GearData->GetGearDescription());
    Offer(nullptr);
}

void PopupConvertGear::Offer(std::shared_ptr<GearData> gear) {
    m_UINextGear->Setup(gear, m_SlotID, {});
    m_UINextGear->SetLock(false);
    m_TextNextGearDescription->SetText(gear ? gear->GetGearDescription() : "?????");
    m_ButtonSave->SetActive(gear != nullptr);
    m_UnknowText->SetActive(!gear);
    UpdateUpgradeStatus();
}

void PopupConvertGear::UpdateUpgradeStatus() {
    ShowGadiumHeld();
    ColorPrice(m_Price, *m_TextGoldCost, *m_TextDustCost);
    m_ButtonConvert->SetInteractable(m_Price.IsAffordable());
}

void PopupConvertGear::OnConvert() {
    if (IsClosing || !m_Price.IsAffordable()) return;
    const GearDataConfig* drawn = DrawNewGear(*m_EquipmentItemData);
    // A draw that yields nothing ends here, before the payment, so it costs nothing.
    if (!drawn) return;
    m_Price.Pay();
    // Comes after the payment because Offer also refreshes the gadium held, the price colours and
    // the Convert button, which must reflect the reduced balance.
    Offer(MakeGear(drawn->id, m_GearData->l));
    ProfileManager::MyProfile().SaveDataToLocal(false);
}

void PopupConvertGear::OnSave() {
    // This copy keeps hold of the gear, because Setup below ends with Offer(nullptr), which
    // empties the widget.
    const auto gear = m_UINextGear->m_GearData;
    if (IsClosing || !gear) return;
    SocketGear(*m_EquipmentItemData, gear, m_SlotID);
    ProfileManager::MyProfile().SaveDataToLocal(false);
    Setup(gear, m_SlotID, m_EquipmentItemData);
    // Sent after the gear is socketed and saved, so listeners read the new state.
    AnnounceChange();
}

}  // namespace game
