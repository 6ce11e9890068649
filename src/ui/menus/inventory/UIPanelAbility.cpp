/*
 * Shows an item's abilities as a row of tiles and describes the selected one. Setup fills the
 * tiles and always ends in a selection, so the text, lock and marker match the new item. A tapped
 * tile reports its index to OnSelectAbility, which copies the tile's stat and rank into the panel
 * and redraws from there.
 */
#include "ui/menus/inventory/UIPanelAbility.h"

#include "config/GameData.h"
#include "core/SpriteManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/popups/equipment/ItemTexts.h"

namespace game {

void UIAbility::Describe(Fields<UIAbility>& fields) {
    fields("m_ImageAbility", &UIAbility::m_ImageAbility);
    fields("m_ImageLock", &UIAbility::m_ImageLock);
    fields.Operation("OnClick", &UIAbility::OnClick);
}

void UIAbility::Setup(int index, StatConfig stat, bool isUnlocked) {
    m_AbilityIndex = index;
    m_StatConfig = stat;
    m_ImageAbility->SetSprite(SpriteManager::Instance()->GetStatSprite(stat.statType));
    m_ImageLock->SetActive(!isUnlocked);
}

void UIAbility::OnClick() {
    if (m_OnClickCallback) m_OnClickCallback(m_AbilityIndex);
}

void UIPanelAbility::Describe(Fields<UIPanelAbility>& fields) {
    fields("m_UIAbilities", &UIPanelAbility::m_UIAbilities);
    fields("m_TextAbilityDescription", &UIPanelAbility::m_TextAbilityDescription);
    fields("m_TextRequireRank", &UIPanelAbility::m_TextRequireRank);
    fields("m_PanelLocked", &UIPanelAbility::m_PanelLocked);
    fields("m_SelectPoint", &UIPanelAbility::m_SelectPoint);
}

void UIPanelAbility::Setup(int itemID, int weaponRank, const EquipmentConfigData& equipmentConfigData,
                           const std::vector<StatConfig>& stats, bool isResetSelector) {
    m_ItemID = itemID;
    m_WeaponRank = weaponRank;
    m_MaxAbility = equipmentConfigData.GetMaxAbilitySlot();
    for (int index = 0; index < std::ssize(m_UIAbilities); ++index) {
        UIAbility& tile = *m_UIAbilities[index];
        tile.SetActive(index < m_MaxAbility);
        // Hidden tiles keep their old contents. `stats` needs an entry for each tile that is
        // shown, or `at` below throws.
        if (index >= m_MaxAbility) continue;
        // Rank 2 unlocks tiles 0 and 1; tile 2 stays locked and gets the required rank 3 from the
        // next line.
        tile.Setup(index, stats.at(index), index < weaponRank);
        tile.m_AbilityRank = index + 1;
        tile.SetOnClick([this](int tapped) { OnSelectAbility(tapped); });
    }
    // The item shown before may have had more abilities than this one.
    const bool canKeep = m_SelectedAbilityIndex != kNone && m_SelectedAbilityIndex < m_MaxAbility;
    // With tile 3 selected, an item of four abilities keeps it and one of three falls back to tile
    // 0. This goes through OnSelectAbility even when the index stays, because the stat behind it
    // may have changed.
    OnSelectAbility(canKeep && !isResetSelector ? m_SelectedAbilityIndex : 0);
}

void UIPanelAbility::OnSelectAbility(int index) {
    const UIAbility& tile = *m_UIAbilities.at(index);
    m_StatConfig = tile.m_StatConfig;
    m_SelectedAbilityIndex = index;
    m_SelectedAbilityRank = tile.m_AbilityRank;
    UpdateAbilityDescription();
    PlaceMarker();
}

void UIPanelAbility::UpdateAbilityDescription() {
    m_TextAbilityDescription->SetText(AbilityText(m_StatConfig));
    // Gives the same answer as the tile's lock: for tile 2, rank 3 is required, so a weapon of
    // rank 2 is locked and one of rank 3 is not.
    const bool isLocked = m_WeaponRank < m_SelectedAbilityRank;
    m_PanelLocked->SetActive(isLocked);
    // The text is left alone for an unlocked ability and written anew the next time a locked one
    // is selected.
    if (isLocked) m_TextRequireRank->SetText(RequiredRankText(m_SelectedAbilityRank));
}

void UIPanelAbility::PlaceMarker() {
    // Without a selection the marker stays put, since kNone is no index into the tiles.
    if (m_SelectedAbilityIndex != kNone) m_SelectPoint->SetPosition(m_UIAbilities[m_SelectedAbilityIndex]->Position());
}

}  // namespace game
