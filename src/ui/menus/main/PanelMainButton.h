#pragma once

#include "core/Engine.h"
#include "core/GameEnums.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

/// The strip of buttons that the tab bar replaced. They only click.
class PanelMainButton : public Component {
public:
    static void Describe(Fields<PanelMainButton>& fields);

    /// Disables the button of the current screen alone. A screen that has none changes nothing.
    void UpdateButtonState();

private:
    void WhenCreated() override;

    Ref<engine::Button> m_ButtonBox, m_ButtonInventory, m_ButtonLevel, m_ButtonMission, m_ButtonShop;
    UIID m_CurrentState{};  ///< The first value, PANEL_INGAME.
};

}  // namespace game
