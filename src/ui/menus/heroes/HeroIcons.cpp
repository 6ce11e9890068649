/*
 * Shows heroes as icons and reports the tapped one through a callback given at `Setup`.
 * `UIHeroIcon` adds a padlock read from the profile, `UICharacterSelector` extends it with a
 * background for the selection, and `UICharacterIcon` stands apart with a level instead of a lock.
 */
#include "ui/menus/heroes/HeroIcons.h"

#include "core/SpriteManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"

namespace game {

void UIHeroIcon::Describe(Fields<UIHeroIcon>& fields) {
    fields("m_ImageAvatar", &UIHeroIcon::m_ImageAvatar);
    fields("m_PanelLock", &UIHeroIcon::m_PanelLock);
    fields.Operation("OnClick", &UIHeroIcon::OnClick);
}

void UIHeroIcon::Setup(CharacterType characterType, HeroChosen onClick) {
    m_CharacterType = characterType;
    m_OnClick = std::move(onClick);
    m_ImageAvatar->SetSprite(SpriteManager::Instance()->GetCharacterSprite(characterType));
    UpdateStatus();
}

// Reads the profile at this moment only, so it has to be called again once a hero is unlocked.
void UIHeroIcon::UpdateStatus() { SetLock(!ProfileManager::MyProfile().IsUnlockCharacter(m_CharacterType)); }

void UIHeroIcon::SetLock(bool isLocked) {
    IsLocked = isLocked;
    m_PanelLock->SetActive(isLocked);
}

// Does not look at `IsLocked`: a locked hero is reported as well, and the receiver has to tell the
// difference.
void UIHeroIcon::OnClick() {
    // A copy: it may set this icon up again.
    if (const HeroChosen callback = m_OnClick) callback(m_CharacterType);
}

void UICharacterSelector::Describe(Fields<UICharacterSelector>& fields) {
    fields.Inherit<UIHeroIcon>();
    fields("m_ImageBG", &UICharacterSelector::m_ImageBG);
    fields("m_BGSprites", &UICharacterSelector::m_BGSprites);
}

void UICharacterSelector::SetSelect(bool isSelected) {
    IsSelected = isSelected;
    // Needs two sprites: with just one, deselecting works but selecting throws.
    m_ImageBG->SetSprite(m_BGSprites.at(isSelected ? 1 : 0));
}

void UICharacterIcon::Describe(Fields<UICharacterIcon>& fields) {
    fields("m_Icon", &UICharacterIcon::m_Icon);
    fields("m_TextLevel", &UICharacterIcon::m_TextLevel);
    fields.Operation("OnClick", &UICharacterIcon::OnClick);
}

// The level is a snapshot; a hero who levels up needs another `Setup`.
void UICharacterIcon::Setup(CharacterType characterType, int level, HeroChosen onClick) {
    m_CharacterType = characterType;
    m_Level = level;
    m_OnClickCallback = std::move(onClick);
    m_TextLevel->SetText(std::to_string(level));
    m_Icon->SetSprite(SpriteManager::Instance()->GetCharacterSprite(characterType));
}

void UICharacterIcon::OnClick() {
    // A copy: it may set this icon up again.
    if (const HeroChosen callback = m_OnClickCallback) callback(m_CharacterType);
}

}  // namespace game
