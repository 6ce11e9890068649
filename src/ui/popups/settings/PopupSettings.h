#pragma once

#include <string>

#include "core/UICanvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace game {

/// Opens the web page that the settings give that name; an empty link does nothing.
void OpenNamedLink(std::string_view name);

/// The player's settings: sound, language and the sign-in.
class PopupSettings : public UICanvas {
public:
    static void Describe(Fields<PopupSettings>& fields);

    void Setup();
    /// Closes the exit prompt first, when that is up.
    void OnBack() override;
    void OnLanguageChange();
    void OnLoginFB();
    void OnLogOutFB();
    static void OnOpenGroupCommunity() { OpenNamedLink("community"); }
    void OnOpenFanpage() { OpenNamedLink("fanpage"); }

private:
    void WhenCreated() override;
    void UpdateFacebookButtonState();

    Ref<engine::Toggle> m_ButtonSound, m_ButtonMusic, m_ButtonVibrate;
    Ref<engine::Dropdown> m_DropdownLanguage;
    Ref<engine::Button> m_ButtonLoginFB, m_ButtonGroupCommunity;
    Ref<engine::Text> m_LabelFBButton;
    Ref<Object> m_ExitPrompt;
};

}  // namespace game
