/*
 * Shows an item's gear sockets and lets the player fill, upgrade or convert the selected one.
 * Setup keeps the item and its config, draws each tile through ShowSocket and selects socket 1; a
 * tap comes back through OnClick, which stores the selected tile and its gear and then sets the
 * panels and buttons. Filling an empty socket is done here, while upgrading and converting are
 * handed to popups. An UpdateGear event runs Setup again on the stored item, so the tiles catch up
 * with changes made elsewhere. Sockets count from 1, tiles in the vector from 0.
 */
#include "ui/menus/inventory/UIPanelGear.h"

#include "config/GameData.h"
#include "core/EventManager.h"
#include "core/GameTypes.h"
#include "core/OpenPopup.h"
#include "core/UIID.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "profile/EquipmentItemData.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "ui/menus/widgets/UIGear.h"
#include "ui/popups/equipment/ItemTexts.h"
#include "ui/popups/equipment/PopupConvertGear.h"
#include "ui/popups/equipment/PopupUpgradeGear.h"
#include "ui/popups/equipment/Sockets.h"

namespace game {
namespace {

constexpr int kFirstGear = 3;
constexpr int kLastBeginnerLevel = 4;

/// A beginner's first gear for a weapon is always the same one. Null when none can be drawn.
const GearDataConfig* DrawFreeGear(const EquipmentItemData& item) {
    // The fixed gear is given once: key_first_gear must still be 0, the item a weapon and the
    // player at level 4 or lower. At level 5 the same weapon gets an ordinary draw.
    const int hadFirstGear = engine::Prefs::GetInt(Keys::key_first_gear);
    Log::Info("IsFirstGear {}", hadFirstGear);
    const bool isBeginner = ProfileManager::MyProfile().lv <= kLastBeginnerLevel;
    if (hadFirstGear != 0 || item.dvt != EquipmentType::WEAPON || !isBeginner) return DrawNewGear(item);

    const GearDataConfig* gear = GameData::Instance()->GetGearConfigData(kFirstGear);
    // Set only once the gear is found, so a missing config leaves the first gear still to be had
    // on a later try.
    if (gear) engine::Prefs::SetInt(Keys::key_first_gear, 1);
    return gear;
}

}  // namespace

void UIPanelGear::Describe(Fields<UIPanelGear>& fields) {
    fields("m_UIGears", &UIPanelGear::m_UIGears);
    fields("m_TextGearDescription", &UIPanelGear::m_TextGearDescription);
    fields("m_TextGearRequireStar", &UIPanelGear::m_TextGearRequireStar);
    fields("m_ButtonUpgrade", &UIPanelGear::m_ButtonUpgrade);
    fields("m_ButtonUnlock", &UIPanelGear::m_ButtonUnlock);
    fields("m_ButtonConvert", &UIPanelGear::m_ButtonConvert);
    fields("m_PanelLock", &UIPanelGear::m_PanelLock);
    fields("m_PanelUnLock", &UIPanelGear::m_PanelUnLock);
    fields("m_SelectedPoint", &UIPanelGear::m_SelectedPoint);
}

void UIPanelGear::WhenCreated() {
    EventManager::StartListening(Keys::UpdateGear, this, [this] {
        // The config is null until the first Setup, and an event may come before it. The redraw
        // also moves the selection back to socket 1.
        if (m_EquipmentConfigData) Setup(m_EquipmentItemData, *m_EquipmentConfigData);
    });
    GUIManager::AddClickEvent(m_ButtonUpgrade, this, &UIPanelGear::OnUpgrade);
    GUIManager::AddClickEvent(m_ButtonUnlock, this, &UIPanelGear::OnUnlock);
    GUIManager::AddClickEvent(m_ButtonConvert, this, &UIPanelGear::OnConvert);
}

void UIPanelGear::EachFrame() {
    if (m_SelectedGear) m_SelectedPoint->SetPosition(m_SelectedGear->Position());
}

void UIPanelGear::Setup(std::shared_ptr<EquipmentItemData> equipmentData, const EquipmentConfigData& dataConfig) {
    m_EquipmentItemData = std::move(equipmentData);
    // Only the address is kept, so the config must stay alive for as long as this panel uses it.
    m_EquipmentConfigData = &dataConfig;
    m_MaxGearSlot = dataConfig.GetMaxGearSlot();
    for (int socket = 1; socket <= std::ssize(m_UIGears); ++socket) ShowSocket(socket);
    // Needs at least one tile, since OnClick looks it up with at, which throws when out of range.
    OnClick(1);
}

bool UIPanelGear::IsOpen(int socket) const {
    return m_EquipmentItemData && m_EquipmentItemData->IsGoodToUnlockGearSlot(socket);
}

std::shared_ptr<GearData> UIPanelGear::GearIn(int socket) const {
    return m_EquipmentItemData ? m_EquipmentItemData->GetGearData(socket) : nullptr;
}

void UIPanelGear::ShowSocket(int socket) {
    UIGear& tile = *m_UIGears.at(socket - 1);
    tile.SetActive(socket <= m_MaxGearSlot);
    if (socket > m_MaxGearSlot) return;
    tile.Setup(GearIn(socket), socket, [this](int tapped) { OnClick(tapped); });
    tile.SetLock(!IsOpen(socket));
}

void UIPanelGear::OnClick(int id) {
    m_SelectedGear = m_UIGears.at(id - 1);
    m_SelectedGearData = GearIn(id);
    UpdateSelectedGearInfo();
}

void UIPanelGear::UpdateSelectedGearInfo() {
    const int socket = m_SelectedGear->m_SlotID;
    const bool isOpen = IsOpen(socket);
    // One of three states follows: a closed socket shows the lock panel and its required rank, an
    // open empty one the unlock panel and button, an open filled one the convert button, with
    // upgrade unless the gear is at its maximum.
    const bool isFilled = isOpen && m_SelectedGearData;
    m_PanelLock->SetActive(!isOpen);
    m_PanelUnLock->SetActive(isOpen && !isFilled);
    m_ButtonUnlock->SetActive(isOpen && !isFilled);
    m_ButtonConvert->SetActive(isFilled);
    m_ButtonUpgrade->SetActive(isFilled && !m_SelectedGearData->IsMax());
    m_TextGearDescription->SetText(isFilled ? m_SelectedGearData->GetGearDescription() : "");
    if (!isOpen) m_TextGearRequireStar->SetText(RequiredRankText(socket));
}

void UIPanelGear::OnUnlock() {
    const int socket = m_SelectedGear->m_SlotID;
    // A socket that is closed or already filled is left alone, so a free draw can't replace gear
    // that is there.
    if (!IsOpen(socket) || GearIn(socket)) return;
    Log::Info("Unlock");
    const GearDataConfig* drawn = DrawFreeGear(*m_EquipmentItemData);
    if (!drawn) return;

    SocketGear(*m_EquipmentItemData, MakeGear(drawn->id, 1), socket);
    // Or quitting would give another draw.
    ProfileManager::MyProfile().SaveDataToLocal(false);
    ShowSocket(socket);
    // Selecting again reloads m_SelectedGearData, still null from before the draw; the description
    // and the popups work from it.
    OnClick(socket);
    EventManager::TriggerEvent(Keys::UpdateItemStats);
}

void UIPanelGear::OnUpgrade() {
    OpenPrepared<PopupUpgradeGear>(UIID::POPUP_UPGRADE_GEAR, m_EquipmentItemData, m_SelectedGearData,
                                   m_EquipmentItemData->dvt);
}

void UIPanelGear::OnConvert() {
    OpenPrepared<PopupConvertGear>(UIID::POPUP_CONVERT_GEAR, m_SelectedGearData, m_SelectedGear->m_SlotID,
                                   m_EquipmentItemData);
}

}  // namespace game
