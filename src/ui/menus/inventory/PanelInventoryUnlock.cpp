/*
 * Decides how a hero who is not owned can be unlocked and carries the unlock out.
 * SetUnlockCondition lays out the offer once per Setup, and UpdateUnlockButtonStatus, also called
 * by EachFrame's poll, brings the notes and the buttons' state up to date. The click handlers go
 * through the same IsGoodToUnlock checks before they take a price, and all three ways end in
 * Unlock.
 */
#include "config/GameData.h"
#include "core/GUIManager.h"
#include "engine/base/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "ui/menus/inventory/PanelInventory.h"

namespace game {
namespace {

using Rule = UnlockCharacterCondition;

constexpr int kTextRequiredLevel = 122;

PlayerProfile& Profile() { return ProfileManager::MyProfile(); }

}  // namespace

void PanelInventory::SetUnlockCondition() {
    const Rule& rule = *m_UnlockCondition;
    m_TextComingSoon->SetActive(!rule.isActive);
    m_ButtonUnlockGold->SetActive(IsOffered(Rule::kGoldAtLevelOrGems));
    // A rule of the kind kGoldAtLevelOrGems shows the gold and gem buttons side by side; kGemsOnly
    // shows the gem button alone.
    m_ButtonUnlockGem->SetActive(IsOfferedForGems());
    m_ButtonUnlockFree->SetActive(IsOffered(Rule::kFreeAtLevel));
    m_TextUnlockGoldPrice->SetText(std::to_string(rule.requiredGold));
    m_TextUnlockGemPrice->SetText(std::to_string(rule.requiredGem));

    // Always written: with an earlier world selected, a note shows even though enough levels are passed.
    const std::string note = engine::Format(GameText(kTextRequiredLevel), rule.requiredLevel);
    m_TextRequiredLevel->SetText(note);
    m_TextRequiredLevelFree->SetText(note);
    UpdateUnlockButtonStatus();
}

void PanelInventory::UpdateUnlockButtonStatus() {
    ActiveRequiredLevel(IsOffered(Rule::kGoldAtLevelOrGems) && !IsEnoughLevel());
    ActiveRequiredLevelFree(IsOffered(Rule::kFreeAtLevel) && !IsEnoughLevel());
    m_ButtonUnlockGold->SetInteractable(IsGoodToUnlockByGold());
    m_ButtonUnlockGem->SetInteractable(IsGoodToUnlockByGem());
    m_ButtonUnlockFree->SetInteractable(IsGoodToUnlockFree());
}

void PanelInventory::ActiveRequiredLevel(bool isActive) { m_TextRequiredLevel->SetActive(isActive); }

void PanelInventory::ActiveRequiredLevelFree(bool isActive) { m_TextRequiredLevelFree->SetActive(isActive); }

bool PanelInventory::IsOffered(int unlockType) const {
    return m_UnlockCondition->isActive && m_UnlockCondition->unlockType == unlockType &&
           !Profile().IsUnlockCharacter(m_CharacterType);
}

bool PanelInventory::IsOfferedForGems() const {
    return IsOffered(Rule::kGoldAtLevelOrGems) || IsOffered(Rule::kGemsOnly);
}

bool PanelInventory::IsEnoughLevel() const {
    // Counts the levels passed in the selected world only: with 10 required, 9 is too few and 10
    // is enough, and choosing another world can change the answer.
    return Profile().GetPassedLevelByWorld(Profile().GetSelectedWorld()) >= m_UnlockCondition->requiredLevel;
}

bool PanelInventory::IsGoodToUnlockByGold() const {
    return IsOffered(Rule::kGoldAtLevelOrGems) && IsEnoughLevel() &&
           Profile().IsEnoughGold(m_UnlockCondition->requiredGold);
}

bool PanelInventory::IsGoodToUnlockByGem() const {
    // Gems bypass the level: with 10 required and 3 passed, the gold button stays disabled while
    // the gem button needs only the gems.
    return IsOfferedForGems() && Profile().IsEnoughtGem(m_UnlockCondition->requiredGem);
}

bool PanelInventory::IsGoodToUnlockFree() const { return IsOffered(Rule::kFreeAtLevel) && IsEnoughLevel(); }

void PanelInventory::OnUnlockCharacterByGold() {
    // Tested again on the click, since the button's state can be up to half a second old.
    if (!IsGoodToUnlockByGold()) return;
    Profile().ConsumeGold(m_UnlockCondition->requiredGold);
    Unlock();
}

void PanelInventory::OnUnlockCharacterByGem() {
    GUIManager::Instance()->ShowConfirmConsumeGem([page = Ref<PanelInventory>(this), hero = m_CharacterType] {
        // The answer comes later. By then the page may be gone, may show another hero with another
        // price, or the gems may have been spent.
        if (!page || page->m_CharacterType != hero || !page->IsGoodToUnlockByGem()) return;
        Profile().ConsumeGem(page->m_UnlockCondition->requiredGem);
        page->Unlock();
    });
}

void PanelInventory::OnUnlockCharacterFree() {
    if (IsGoodToUnlockFree()) Unlock();
}

void PanelInventory::Unlock() {
    // It saves, so the price must have been taken by now.
    Profile().UnlockCharacter(m_CharacterType, true);
    // Fetches the new profile, which turns the page from the offer to the hero's slots.
    Refresh();
}

}  // namespace game
