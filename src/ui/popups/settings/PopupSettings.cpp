/*
 * Lets the player change sound, language and sign-in, and opens web links by name. WhenCreated
 * wires the switches and buttons, and Setup copies the current settings into the controls. Changes
 * go straight to the managers, with no separate step to apply them.
 */
#include "ui/popups/settings/PopupSettings.h"

#include "config/GameData.h"
#include "core/EventManager.h"
#include "core/GUIManager.h"
#include "core/GameManager.h"
#include "engine/app/Platform.h"
#include "engine/app/Settings.h"
#include "engine/scene/World.h"
#include "profile/ProfileManager.h"
#include "ui/popups/settings/SoundSwitches.h"

namespace game {

void OpenNamedLink(std::string_view name) {
    const auto& links = engine::Use<engine::Settings>().links;
    const auto link = links.find(name);
    // A name that the settings lack is treated like an empty link.
    if (link != links.end() && !link->second.empty()) engine::Platform::OpenLink(link->second);
}

void PopupSettings::Describe(Fields<PopupSettings>& fields) {
    fields.Inherit<UICanvas>();
    fields("m_ButtonSound", &PopupSettings::m_ButtonSound);
    fields("m_ButtonMusic", &PopupSettings::m_ButtonMusic);
    fields("m_ButtonVibrate", &PopupSettings::m_ButtonVibrate);
    fields("m_DropdownLanguage", &PopupSettings::m_DropdownLanguage);
    fields("m_ButtonLoginFB", &PopupSettings::m_ButtonLoginFB);
    fields("m_ButtonGroupCommunity", &PopupSettings::m_ButtonGroupCommunity);
    fields("m_LabelFBButton", &PopupSettings::m_LabelFBButton);
    fields("m_ExitPrompt", &PopupSettings::m_ExitPrompt);
    fields.Operation("OnLanguageChange", &PopupSettings::OnLanguageChange);
    fields.Operation("OnOpenFanpage", &PopupSettings::OnOpenFanpage);
}

void PopupSettings::WhenCreated() {
    Init(false);
    EventManager::StartListening(Keys::UpdateText, this, &PopupSettings::UpdateFacebookButtonState);
    BindSoundSwitches(this, *m_ButtonSound, *m_ButtonMusic, *m_ButtonVibrate);
    // One button serves both directions, so the sign-in state is read at the click and not when
    // the handler is added.
    m_ButtonLoginFB->onClick.Add(
        this, [this] { ProfileManager::Instance()->IsFacebookLogin() ? OnLogOutFB() : OnLoginFB(); });
    GUIManager::AddClickEvent2(m_ButtonGroupCommunity, &OnOpenGroupCommunity);
}

void PopupSettings::Setup() {
    ShowSoundSwitches(*m_ButtonSound, *m_ButtonMusic, *m_ButtonVibrate);
    UpdateFacebookButtonState();

    std::vector<std::string> names;
    // The options keep the order of the language list, since OnLanguageChange looks the choice up
    // by its index. If the current language is third, `names` holds two entries when it is reached
    // and `current` becomes 2. Without a match the first option is selected.
    int current = 0;
    for (const LanguageInfo& language : GameData::Instance()->GetLanguageList()) {
        if (language.languageID == GameData::Instance()->GetCurrentLanguage()) current = static_cast<int>(names.size());
        names.push_back(language.name);
    }
    // The options go in before the value, which is an index into them.
    m_DropdownLanguage->SetOptions(std::move(names));
    m_DropdownLanguage->SetValue(current);
}

void PopupSettings::OnBack() {
    if (!m_ExitPrompt->IsActiveSelf()) return OnClose();
    m_ExitPrompt->SetActive(false);
}

void PopupSettings::OnLanguageChange() {
    // The dropdown's value is an index into the list that Setup walked; `at` throws if it lies
    // outside.
    GameData::Instance()->LoadGameText(
        GameData::Instance()->GetLanguageList().at(m_DropdownLanguage->Value()).languageID);
}

void PopupSettings::UpdateFacebookButtonState() {
    m_LabelFBButton->SetText(ProfileManager::Instance()->IsFacebookLogin() ? "Sign Out" : "Sign In");
}

void PopupSettings::OnLoginFB() {
    GUIManager::Instance()->HoldBackkey(true);
    ProfileManager::Instance()->LoginFB([self = Ref(this)] {
        // The back key is released before `self` is tested, so that it does not stay held when the
        // popup has gone in the meantime.
        GUIManager::Instance()->HoldBackkey(false);
        if (self) self->UpdateFacebookButtonState();
    });
}

void PopupSettings::OnLogOutFB() {
    ProfileManager::Instance()->LogoutFB();
    m_LabelFBButton->SetText("Sign In");
}

}  // namespace game
