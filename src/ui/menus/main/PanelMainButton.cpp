/*
 * Gives five menu buttons an empty click action and can disable the one that belongs to the
 * current screen. UpdateButtonState compares each button's screen with m_CurrentState, which the
 * methods here read but do not change, so the result follows from the value the field was given.
 */
#include "ui/menus/main/PanelMainButton.h"

#include "core/GUIManager.h"
#include "core/UIID.h"
#include "engine/ui/Button.h"

namespace game {

void PanelMainButton::Describe(Fields<PanelMainButton>& fields) {
    fields("m_ButtonBox", &PanelMainButton::m_ButtonBox);
    fields("m_ButtonInventory", &PanelMainButton::m_ButtonInventory);
    fields("m_ButtonLevel", &PanelMainButton::m_ButtonLevel);
    fields("m_ButtonMission", &PanelMainButton::m_ButtonMission);
    fields("m_ButtonShop", &PanelMainButton::m_ButtonShop);
    fields("m_CurrentState", &PanelMainButton::m_CurrentState);
}

void PanelMainButton::WhenCreated() {
    for (const auto& button : {m_ButtonBox, m_ButtonInventory, m_ButtonLevel, m_ButtonMission, m_ButtonShop}) {
        GUIManager::AddClickEvent(button, [] {});
    }
}

void PanelMainButton::UpdateButtonState() {
    const std::map<UIID, Ref<engine::Button>> buttons{{UIID::POPUP_BOX, m_ButtonBox},
                                                      {UIID::POPUP_INVENTORY, m_ButtonInventory},
                                                      {UIID::POPUP_LEVEL, m_ButtonLevel},
                                                      {UIID::POPUP_MISSION, m_ButtonMission},
                                                      {UIID::POPUP_SHOP, m_ButtonShop}};
    // A screen such as PANEL_INGAME has no entry here. Without this exit it would match none of
    // the buttons, and the loop would enable all five.
    if (!buttons.contains(m_CurrentState)) return;
    for (const auto& [screen, button] : buttons) button->SetInteractable(screen != m_CurrentState);
}

}  // namespace game
