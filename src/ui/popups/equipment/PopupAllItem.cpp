/*
 * Builds a flat list of config entries from the gear of three heroes, sorts it and shows a tile
 * for each. The list holds pointers into GameData rather than copies, and a tile stands for a
 * config entry, not an owned item, so a click opens the details by item ID and kind.
 */
#include "ui/popups/equipment/PopupAllItem.h"

#include "config/GameData.h"
#include "core/GUIManager.h"
#include "core/GameTypes.h"
#include "core/OpenPopup.h"
#include "core/UIID.h"
#include "ui/menus/widgets/UIItem.h"
#include "ui/popups/equipment/PopupItemDetails.h"

namespace game {
namespace {

constexpr int kShownLevel = 100;

/// The higher rarity, then the lower kind, then the later hero.
bool sortingComparerByRarity(const EquipmentConfigData* x, const EquipmentConfigData* y) {
    // A field whose sides are swapped sorts downwards: with rarity 3 for x and 2 for y, 2 < 3
    // holds and x comes first. The kind is not swapped and so sorts upwards.
    return std::tie(y->rarity, x->equipmentType, y->characterType) <
           std::tie(x->rarity, y->equipmentType, x->characterType);
}

}  // namespace

void PopupAllItem::Describe(Fields<PopupAllItem>& fields) {
    fields.Inherit<UICanvas>();
    fields("m_UIItemPrefab", &PopupAllItem::m_UIItemPrefab);
    fields("m_UIItemParent", &PopupAllItem::m_UIItemParent);
}

void PopupAllItem::Setup() {
    // Without this a second Setup would list each item twice.
    m_AllItems.clear();
    LoadItemByHero();
    m_UIItems.Show(m_AllItems, m_UIItemPrefab, m_UIItemParent, [this](UIItem& tile, const EquipmentConfigData* item) {
        tile.Setup(UIItem::kUnowned, item->id, item->equipmentType, item->rarity, item->characterType, kShownLevel,
                   EquipmentConfigData::kMaxRank);
        // The tile's Setup is given a level, so the level text has to be cleared after it.
        tile.ClearLevelText();
        tile.m_OnClickCallback = [this, item] { OnClickOnItem(item->id, item->equipmentType); };
    });
}

void PopupAllItem::LoadItemByHero() {
    const auto AddEquipItem = [this](const auto& items) {
        m_AllItems.insert(m_AllItems.end(), items.begin(), items.end());
    };
    const GameData& data = *GameData::Instance();
    for (const CharacterType hero : {CharacterType::LARZ, CharacterType::HANK, CharacterType::FENRIR}) {
        AddEquipItem(data.Weapons().ActiveOfHero(hero));
        AddEquipItem(data.Helmets().OfHero(hero));
        AddEquipItem(data.Armors().OfHero(hero));
    }
    // Stable, so entries equal in all three fields keep the order in which they were added.
    std::ranges::stable_sort(m_AllItems, sortingComparerByRarity);
}

void PopupAllItem::OnClickOnItem(int itemID, EquipmentType equipmentType) {
    OpenPopup<PopupItemDetails>(UIID::POPUP_ITEM_DETAILS, Previous::Stays,
                                [&](PopupItemDetails& details) { details.SetupShowItem(itemID, equipmentType); });
}

}  // namespace game
