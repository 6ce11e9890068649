/*
 * Lets the player browse heroes and confirm one to play. Setup and the icons both go through
 * OnSelectCharacter, which updates the name, confirm button, shared preview and icon list
 * together. The hero being viewed is kept apart from the hero to leave in the preview: confirming
 * makes them the same, while closing without confirming puts back the hero that the popup was
 * opened with.
 */
#include "ui/popups/heroes/PopupCharacter.h"

#include "config/GameData.h"
#include "core/EventManager.h"
#include "core/GUIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "profile/CharacterProfileData.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "ui/menus/heroes/HeroIcons.h"
#include "ui/menus/heroes/MiniCharacterStudio.h"

namespace game {

void PopupCharacter::Describe(Fields<PopupCharacter>& fields) {
    fields.Inherit<UICanvas>();
    fields("m_TextCharacterName", &PopupCharacter::m_TextCharacterName);
    fields("m_ButtonConfirmCharacter", &PopupCharacter::m_ButtonConfirmCharacter);
    fields("m_SelectedPoint", &PopupCharacter::m_SelectedPoint);
    fields("m_IconParent", &PopupCharacter::m_IconParent);
    fields("m_IconPrefab", &PopupCharacter::m_IconPrefab);
}

void PopupCharacter::WhenCreated() {
    Init(false);
    GUIManager::AddClickEvent(m_ButtonConfirmCharacter, this, &PopupCharacter::OnConfirmSelectCharacter);
}

void PopupCharacter::Setup(CharacterType characterType) {
    m_HeroToLeave = characterType;
    OnSelectCharacter(characterType);
}

void PopupCharacter::OnSelectCharacter(CharacterType characterType) {
    m_CurrentCharacterType = characterType;
    m_TextCharacterName->SetText(GameData::GetCharacterName(characterType));
    // The inventory can open this on a hero who is still locked.
    m_ButtonConfirmCharacter->SetInteractable(ProfileManager::MyProfile().IsUnlockCharacter(characterType));
    MiniCharacterStudio::Instance()->Setup(characterType);
    UpdateCharacterList();
}

void PopupCharacter::UpdateCharacterList() {
    // Ignores icons clicked while the popup is closing. Otherwise a late click would change the
    // shared preview after OnClose has restored it.
    const auto select = [this](CharacterType hero) {
        if (!IsClosing) OnSelectCharacter(hero);
    };
    m_UICharacterList.Show(ProfileManager::MyProfile().GetCharacterProfileDatas(), m_IconPrefab, m_IconParent,
                           [&](UICharacterIcon& icon, const auto& hero) { icon.Setup(hero->cid, hero->lv, select); });
    PlaceSelectedPoint();
}

// Finds the icon by hero type each time, as the list may have been rebuilt. If the viewed hero has
// no icon, the marker is hidden instead of staying on another hero.
void PopupCharacter::PlaceSelectedPoint() {
    const auto icon = std::ranges::find_if(
        m_UICharacterList, [this](const auto& each) { return each->m_CharacterType == m_CurrentCharacterType; });
    m_SelectedPoint->SetActive(icon != m_UICharacterList.end());
    if (icon != m_UICharacterList.end()) m_SelectedPoint->SetPosition((*icon)->Position());
}

void PopupCharacter::OnConfirmSelectCharacter() {
    if (IsClosing) return;
    // Has to be set before OnClose, which would otherwise return the preview to the hero shown at
    // opening.
    m_HeroToLeave = m_CurrentCharacterType;
    ProfileManager::MyProfile().SelectCharacter(m_CurrentCharacterType);
    // The inventory below must follow: a wing goes to the selected hero, whichever hero the page shows.
    EventManager::TriggerEvent(Keys::UpdateCharacter);
    OnClose();
}

void PopupCharacter::OnClose() {
    // The preview is shared with other screens, so it is restored before the base class closes the
    // popup.
    MiniCharacterStudio::Instance()->Setup(m_HeroToLeave);
    UICanvas::OnClose();
}

}  // namespace game
