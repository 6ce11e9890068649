/*
 * Fills the small holders that menus build around items: a slot that shows one item until it is
 * tapped, and a block of stat lines. A slot's flag and its tile's visibility change together, in
 * Setup and OnClearSlot.
 */
#include "ui/menus/widgets/ItemHolders.h"

#include "config/StatConfig.h"
#include "core/EventManager.h"
#include "core/SpriteManager.h"
#include "engine/base/Text.h"
#include "ui/menus/widgets/UIStat.h"

namespace game {

void UIItemSlot::Setup(int inventoryID, int deviceID, EquipmentType equipmentType, Rarity rarity,
                       CharacterType characterType, int level, int rank) {
    m_UIItem->SetActive(true);
    m_UIItem->Setup(inventoryID, deviceID, equipmentType, rarity, characterType, level, rank);
    // Replaces the tile's earlier tap callback, so that a tap empties the slot.
    m_UIItem->m_OnClickCallback = [this] { OnClearSlot(); };
    IsFill = true;
}

void UIItemSlot::OnClearSlot() {
    IsFill = false;
    m_UIItem->SetActive(false);
}

void UIItemStats::Describe(Fields<UIItemStats>& fields) { fields("m_UIStats", &UIItemStats::m_UIStats); }

void UIItemStats::Setup(const std::vector<StatConfig>& statConfigs) {
    for (size_t i = 0; i < m_UIStats.size(); ++i) {
        m_UIStats[i]->SetActive(i < statConfigs.size());
        if (i >= statConfigs.size()) continue;
        const StatConfig& stat = statConfigs[i];
        m_UIStats[i]->Setup(engine::ToText(stat.value, "F2"),
                            SpriteManager::Instance()->GetStatIconSprite(stat.statType));
    }
}

void UIItemFlashChange::UpdateImage() { EventManager::TriggerEvent(Keys::UpdateItemImage); }

}  // namespace game
