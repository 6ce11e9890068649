/*
 * Opens or locks the buttons of the world and hero choosers according to the player's profile, so
 * that the lock shows exactly when the button does not respond. A world button gets its name and
 * click action from the caller; a hero button handles only its lock.
 */
#include "ui/menus/map/SelectButtons.h"

#include "config/GameData.h"
#include "core/GUIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"

namespace game {

void UISelectWorld::Describe(Fields<UISelectWorld>& fields) {
    fields("m_Button", &UISelectWorld::m_Button);
    fields("m_worldName", &UISelectWorld::m_worldName);
    fields("m_Lock", &UISelectWorld::m_Lock);
}

void UISelectWorld::Setup(int worldID, std::string_view name, std::function<void()> onClick) {
    // Setup can run again on the same button, and without this one tap would also run the actions
    // of earlier calls.
    m_Button->onClick.Clear();
    GUIManager::AddClickEvent(m_Button, std::move(onClick));
    m_worldName->SetText(name);
    // World 1 is open whatever the profile says. If WORLD_ENABLED were 3, world 4 would stay
    // locked even when unlocked in the profile.
    const bool isOpen = worldID == 1 || (worldID <= GameData::WORLD_ENABLED &&
                                         ProfileManager::MyProfile().IsUnlockedWorldByID(worldID));
    m_Lock->SetActive(!isOpen);
    m_Button->SetInteractable(isOpen);
}

void UISelectHero::Describe(Fields<UISelectHero>& fields) {
    fields("m_Type", &UISelectHero::m_Type);
    fields("m_button", &UISelectHero::m_button);
    fields("m_Lock", &UISelectHero::m_Lock);
}

void UISelectHero::Setup() {
    const bool isOwned = ProfileManager::MyProfile().IsUnlockCharacter(m_Type);
    m_button->SetInteractable(isOwned);
    m_Lock->SetActive(!isOwned);
}

}  // namespace game
