#include "ui/popups/levels/PopupSelectWorld.h"

#include "config/GameData.h"
#include "core/EventManager.h"
#include "core/OpenPopup.h"
#include "core/UIID.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageList.h"
#include "engine/ui/Text.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "ui/menus/map/SelectButtons.h"
#include "ui/popups/levels/PopupSelectLevel.h"

namespace game {

void PopupSelectWorld::Describe(Fields<PopupSelectWorld>& fields) {
    fields.Inherit<UICanvas>();
    fields("m_Scroll", &PopupSelectWorld::m_Scroll);
    fields("m_Worlds", &PopupSelectWorld::m_Worlds);
    fields("m_WorldsObject", &PopupSelectWorld::m_WorldsObject);
    fields("m_BtnSelect", &PopupSelectWorld::m_BtnSelect);
    fields("m_ButtonLeft", &PopupSelectWorld::m_ButtonLeft);
    fields("m_ButtonRight", &PopupSelectWorld::m_ButtonRight);
    fields("m_ScrollObject", &PopupSelectWorld::m_ScrollObject);
    fields("m_ButtonBack", &PopupSelectWorld::m_ButtonBack);
    fields("m_CongratNotify", &PopupSelectWorld::m_CongratNotify);
    fields("m_WorldMapNew", &PopupSelectWorld::m_WorldMapNew);
    fields("m_WorldName", &PopupSelectWorld::m_WorldName);
    fields.Operation("OnScrollSelected", &PopupSelectWorld::OnScrollSelected);
}

Ref<PopupSelectWorld> PopupSelectWorld::Open(bool fromSelectLevel) {
    return OpenPrepared<PopupSelectWorld>(Previous::Hides, UIID::POPUP_SELECT_WORLD, fromSelectLevel);
}

void PopupSelectWorld::WhenStarted() {
    UICanvas::WhenStarted();
    GUIManager::AddClickEvent(m_BtnSelect, this, &PopupSelectWorld::OnSelectWorld);
}

void PopupSelectWorld::Setup(bool fromSelectLevel) {
    for (int world = 1; world <= std::ssize(m_Worlds); ++world) {
        m_Worlds[world - 1]->Setup(world, GameData::Instance()->GetWorldNameByID(world), [this] { OnClickWorld(); });
    }
    IsOpenFromSelectLevel = fromSelectLevel;
    ShowCongratulation(false);
}

void PopupSelectWorld::ShowCongratulation(bool isShown) {
    m_ButtonBack->SetActive(!isShown);
    m_BtnSelect->SetActive(!isShown);
    m_ScrollObject->SetActive(!isShown);
    m_CongratNotify->SetActive(isShown);
    m_WorldMapNew->SetActive(isShown);
}

void PopupSelectWorld::SetUpCongratNewWorld() {
    ShowCongratulation(true);
    PlayerProfile& profile = ProfileManager::MyProfile();
    // After a restart the dashboard has moved on to the new world already, and the one after that is still locked.
    const int world = profile.GetSelectedWorld();
    const int newWorld = profile.IsUnlockedWorldByID(world + 1) ? world + 1 : world;
    m_WorldName->SetText(GameData::Instance()->GetWorldNameByID(newWorld));
    for (int i = 0; i < std::ssize(m_WorldsObject); ++i) m_WorldsObject[i]->SetActive(i == newWorld - 1);
    profile.SetWorld(newWorld);
    UpdateWorld();
}

void PopupSelectWorld::SetupScroll() {
    m_Scroll->SetActive(false);
    m_Scroll->SetStartingPage(ProfileManager::MyProfile().GetSelectedWorld() - 1);
    m_Scroll->SetActive(true);
}

void PopupSelectWorld::OnScrollSelected() {
    // It can come to rest while it fades out, when the choice has been made and announced.
    if (IsClosing) return;
    m_WorldID = m_Scroll->TargetPage() + 1;
    Log::Info("Current world = {}", m_WorldID);
    PlayerProfile& profile = ProfileManager::MyProfile();
    const bool exists = m_WorldID <= GameData::WORLD_ENABLED;
    const bool isOpen = exists && profile.IsUnlockedWorldByID(m_WorldID);
    if (isOpen) profile.SetWorld(m_WorldID);
    m_BtnSelect->SetInteractable(isOpen);
    m_ButtonLeft->SetActive(m_WorldID > 1);
    m_ButtonRight->SetActive(exists);
}

void PopupSelectWorld::OnClickWorld() {
    if (m_WorldID <= GameData::WORLD_ENABLED) OnSelectWorld();
}

void PopupSelectWorld::OnSelectWorld() {
    if (IsClosing) return;
    // The list may still be gliding to the page that the player means.
    OnScrollSelected();
    OnClose();
    if (std::exchange(IsOpenFromSelectLevel, false)) OpenSelectLevel();
}

void PopupSelectWorld::OnClose() {
    // Turning the pages has already changed the profile's world, however the chooser is left.
    if (!IsClosing) UpdateWorld();
    UICanvas::OnClose();
}

void PopupSelectWorld::UpdateWorld() {
    EventManager::TriggerEvent(Keys::UpdateWorldMap);
    EventManager::TriggerEvent(Keys::UpdateUILevel);
}

void PopupSelectWorld::OpenSelectLevel() {
    const auto screens = GUIManager::Instance();
    screens->SetFirstOpenLevel(true);
    // Closing the chooser has brought the map back already, and it selects its level only as it appears.
    screens->HideUIPopupImmediate(screens->GetUICanvasByID(UIID::POPUP_SELECT_LEVEL));
    OpenPrepared<PopupSelectLevel>(UIID::POPUP_SELECT_LEVEL);
}

}  // namespace game
