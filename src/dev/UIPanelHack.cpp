/*
 * Passes a developer's edits straight to the player's profile. Typed text takes the path through
 * OnApplyLevel(), which parses it and hands the number to SetLevel(), while Hack() needs no input.
 */
#include "dev/UIPanelHack.h"

#include "engine/base/Text.h"
#include "engine/ui/InputField.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"

namespace game {

void UIPanelHack::Describe(Fields<UIPanelHack>& fields) {
    fields("m_InputLevel", &UIPanelHack::m_InputLevel);
    fields("m_SetLevel", &UIPanelHack::m_SetLevel);
    fields.Operation("OnApplyLevel", &UIPanelHack::OnApplyLevel);
    fields.Operation("SetLevel", &UIPanelHack::SetLevel);
    fields.Operation("Hack", &UIPanelHack::Hack);
}

void UIPanelHack::OnApplyLevel() {
    // The test asks whether a number was read, not what it is, so "0" is applied as level 0. Other
    // text is logged and the progress stays as it was.
    if (const auto level = engine::ParseInt(m_InputLevel->GetText())) {
        SetLevel(*level);
    } else {
        Log::Error("The level \"{}\" is not a whole number.", m_InputLevel->GetText());
    }
}

void UIPanelHack::SetLevel(int level) { ProfileManager::MyProfile().SetPassedLevel(level); }

void UIPanelHack::Hack() { ProfileManager::MyProfile().SetupHackInventory(); }

}  // namespace game
