/*
 * Offers up to two drones as cards and equips the one the player taps. The popup looks up a config
 * record for each ID and gives the card that record and a callback. A tap runs from the card
 * through the callback back to the popup, which alone talks to the player and then closes.
 */
#include "ui/popups/match/PopupSelectDrone.h"

#include "config/GameData.h"
#include "core/GUIManager.h"
#include "core/SpriteManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/flow/IngameManager.h"
#include "match/hero/Player.h"

namespace game {

void UIDronePickup::Describe(Fields<UIDronePickup>& fields) {
    fields("m_ButtonSelect", &UIDronePickup::m_ButtonSelect);
    fields("m_ImageDrone", &UIDronePickup::m_ImageDrone);
    fields("m_TextName", &UIDronePickup::m_TextName);
    fields("m_TextDescription", &UIDronePickup::m_TextDescription);
}

void UIDronePickup::WhenCreated() { GUIManager::AddClickEvent(m_ButtonSelect, this, &UIDronePickup::OnSelectDrone); }

// Keeps a pointer to the record, not a copy, so the record must outlive the card. Pointer and
// callback are set together, so a card with a callback has an ID to report.
void UIDronePickup::Setup(const DroneDataConfig& data, std::function<void(int)> onSelectDrone) {
    m_DataConfig = &data;
    m_OnSelectDrone = std::move(onSelectDrone);
    m_ImageDrone->SetSprite(SpriteManager::Instance()->GetDroneIconSprite(data.GetDroneIconSpriteName()));
    m_TextName->SetText(data.GetName());
    m_TextDescription->SetText(data.GetDescription());
}

void UIDronePickup::OnSelectDrone() {
    if (m_OnSelectDrone) m_OnSelectDrone(m_DataConfig->id);
}

void PopupSelectDrone::Describe(Fields<PopupSelectDrone>& fields) {
    fields.Inherit<UICanvas>();
    fields("m_UIDronePickup_1", &PopupSelectDrone::m_UIDronePickup_1);
    fields("m_UIDronePickup_2", &PopupSelectDrone::m_UIDronePickup_2);
}

void PopupSelectDrone::WhenCreated() { Init(false); }

void PopupSelectDrone::Setup(int droneID_1, int droneID_2) {
    for (const auto& [card, id] : {std::pair(m_UIDronePickup_1, droneID_1), std::pair(m_UIDronePickup_2, droneID_2)}) {
        // An ID without a record hides its card, so one valid ID leaves a single choice.
        const auto* config = GameData::Instance()->GetDroneConfigData(id);
        card->SetActive(config != nullptr);
        if (config) card->Setup(*config, [this](int droneID) { OnSelectDrone(droneID); });
    }
}

void PopupSelectDrone::OnSelectDrone(int droneID) {
    // Ignores taps once the popup is closing, so a second card cannot replace the drone just
    // picked.
    if (IsClosing) return;
    IngameManager::Instance()->GetPlayer()->EquipDrone(droneID);
    OnClose();
}

}  // namespace game
