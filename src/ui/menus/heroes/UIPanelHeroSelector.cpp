/*
 * Shows one entry for each of four fixed heroes and keeps the entries' marks and the studio's
 * preview on the same current hero. Setup fills the pool and then draws the choice. A tap comes
 * back through the callback bound in Init to OnSelectedCharacter, which decides what the tap may
 * change.
 */
#include "ui/menus/heroes/UIPanelHeroSelector.h"

#include "core/GameTypes.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "ui/menus/heroes/MiniCharacterStudio.h"

namespace game {

void UIPanelHeroSelector::Describe(Fields<UIPanelHeroSelector>& fields) {
    fields("m_UIHeroSelectorParent", &UIPanelHeroSelector::m_UIHeroSelectorParent);
    fields("m_UIHeroSelectorPrefab", &UIPanelHeroSelector::m_UIHeroSelectorPrefab);
    fields("IsUpdateInventory", &UIPanelHeroSelector::IsUpdateInventory);
    fields("IsAllowSelectLockedHero", &UIPanelHeroSelector::IsAllowSelectLockedHero);
}

void UIPanelHeroSelector::Setup(CharacterType characterType) {
    using enum CharacterType;
    // The entries must exist before UpdateUI, which walks the pool to mark the current one.
    Init({LARZ, HANK, FENRIR, ADA});
    m_CurrentCharacterType = characterType;
    UpdateUI();
}

void UIPanelHeroSelector::Init(const std::vector<CharacterType>& heroes) {
    const auto fill = [this](UICharacterSelector& entry, CharacterType hero) {
        entry.GetObject().SetName(std::string(engine::EnumName(hero)));
        entry.Setup(hero, std::bind_front(&UIPanelHeroSelector::OnSelectedCharacter, this));
    };
    m_UIHeroSelectorMiniPool.Show(heroes, m_UIHeroSelectorPrefab, m_UIHeroSelectorParent, fill);
}

void UIPanelHeroSelector::UpdateUI() {
    MiniCharacterStudio::Instance()->Setup(m_CurrentCharacterType);
    for (const auto& entry : m_UIHeroSelectorMiniPool)
        entry->SetSelect(entry->m_CharacterType == m_CurrentCharacterType);
}

void UIPanelHeroSelector::OnSelectedCharacter(CharacterType characterType) {
    PlayerProfile& profile = ProfileManager::MyProfile();
    const bool isOwned = profile.IsUnlockCharacter(characterType);
    // With IsAllowSelectLockedHero, a locked hero is previewed and marked but not written to the
    // profile. Without it, tapping him changes nothing here.
    const bool isTaken = isOwned || IsAllowSelectLockedHero;
    if (isOwned && IsUpdateInventory) profile.SelectCharacter(characterType);
    if (isTaken) m_CurrentCharacterType = characterType;
    // Runs for a refused hero too, and before the preview and the marks change.
    if (m_OnSelectCallback) m_OnSelectCallback(characterType);
    if (isTaken) UpdateUI();
}

}  // namespace game
