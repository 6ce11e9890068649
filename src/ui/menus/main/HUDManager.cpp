/*
 * Keeps the coin and gem texts in step with the profile and turns taps on the bar into a visit to
 * the shop or the energy popup. The texts change on the UpdateGold, UpdateGem and OnUpdateHUDUI
 * events and when the bar is enabled, not each frame, so code that changes a balance has to raise
 * an event or call an update for it to show. PingGold and PingGem only play the icons' animation.
 */
#include "ui/menus/main/HUDManager.h"

#include "core/EventManager.h"
#include "core/OpenPopup.h"
#include "core/RectTransformExtensions.h"
#include "core/UIID.h"
#include "engine/scene/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"

namespace game {
namespace {

constexpr float kTallScreenInset = 100;

// Closes the popups, turns the main menu to the shop through BottomTabController's OpenShop
// listener, and last raises the event for the wanted tab.
void OpenShopAt(std::string_view bandEvent) {
    GUIManager::Instance()->HideAllUIPopup();
    EventManager::TriggerEvent(Keys::OpenShop);
    EventManager::TriggerEvent(bandEvent);
}

}  // namespace

void HUDManager::Describe(Fields<HUDManager>& fields) {
    fields("m_TextCoin", &HUDManager::m_TextCoin);
    fields("m_TextGem", &HUDManager::m_TextGem);
    fields("m_ButtonCoin", &HUDManager::m_ButtonCoin);
    fields("m_ButtonGem", &HUDManager::m_ButtonGem);
    fields("m_ButtonEnergy", &HUDManager::m_ButtonEnergy);
    fields("m_GoldIcon", &HUDManager::m_GoldIcon);
    fields("m_GemIcon", &HUDManager::m_GemIcon);
    fields("m_EnergyIcon", &HUDManager::m_EnergyIcon);
    fields("m_AnimatorGoldIcon", &HUDManager::m_AnimatorGoldIcon);
    fields("m_AnimatorGemIcon", &HUDManager::m_AnimatorGemIcon);
    fields.Operation("OpenEnergy", &HUDManager::OpenEnergy);
}

void HUDManager::WhenCreated() {
    // A bar created later takes over, so Instance gives the newest one.
    m_Instance = this;
    EventManager::StartListening(Keys::UpdateGold, this, &HUDManager::UpdateGold);
    EventManager::StartListening(Keys::UpdateGem, this, &HUDManager::UpdateGem);
    EventManager::StartListening(Keys::PingGold, this, [this] { m_AnimatorGoldIcon->SetTrigger("Ping"); });
    EventManager::StartListening(Keys::PingGem, this, [this] { m_AnimatorGemIcon->SetTrigger("Ping"); });
}

void HUDManager::WhenStarted() {
    GUIManager::AddClickEvent(m_ButtonCoin, this, &HUDManager::OpenGoldTab);
    GUIManager::AddClickEvent(m_ButtonGem, this, &HUDManager::OpenGemTab);
    GUIManager::AddClickEvent(m_ButtonEnergy, this, &HUDManager::OpenEnergy);
    EventManager::StartListening(Keys::OnUpdateHUDUI, this, &HUDManager::OnUpdateHUDUI);
}

void HUDManager::EachFrame() {
    if (!UICanvas::IsTallScreen()) return;
    // Set again each frame on a tall screen, so a top offset changed elsewhere does not last.
    RectTransformExtensions::SetTop(engine::RectTransform::Of(GetObject()), kTallScreenInset);
}

void HUDManager::UpdateGold() { m_TextCoin->SetText(ProfileManager::MyProfile().GetGold().ToString3()); }

void HUDManager::UpdateGem() { m_TextGem->SetText(std::to_string(ProfileManager::MyProfile().GetGem())); }

void HUDManager::OnUpdateHUDUI() {
    UpdateGold();
    UpdateGem();
}

void HUDManager::OpenGoldTab() { OpenShopAt(Keys::OpenGoldTab); }

void HUDManager::OpenGemTab() { OpenShopAt(Keys::OpenGemTab); }

// Reached from the energy button and, by name, through the operation registered in Describe.
void HUDManager::OpenEnergy() { OpenPopup(UIID::POPUP_OUT_OF_ENERGY); }

}  // namespace game
