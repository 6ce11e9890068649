#pragma once

#include <memory>
#include <vector>

#include "core/GameTypes.h"
#include "core/UICanvas.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace game {

class EquipmentItemData;
class UIItem;
class UIPanelItemList;
class UIProgressBar;
struct EquipmentConfigData;
struct FuseCost;

/// Raises an item by one rank, for spare items of its kind whose worth reaches the cost. Any excess is lost.
class PopupFuse : public UICanvas {
public:
    static void Describe(Fields<PopupFuse>& fields);

    void Setup(int inventoryID, int id, EquipmentType equipmentType);
    /// Ticks or unticks a candidate.
    void OnSelectItem(int inventoryID);
    void OnFuse();
    void OnClose() override;

private:
    using Item = std::shared_ptr<EquipmentItemData>;

    static constexpr int m_MaxSlotToAddItem = 100;

    void WhenCreated() override;

    void ListCandidates();
    void UpdateStats();
    void UpdateFuseValue();
    void UpdateItemImage();
    /// Null for an item that cannot rise.
    const FuseCost* NextRankCost() const;
    int SelectedValue() const;
    bool CanFuse() const;

    void ClearSelectedItem() { m_SelectedItems.clear(); }
    int GetTotalAddItem() const { return std::ssize(m_SelectedItems); }
    void AddItem(Item data) { m_SelectedItems.push_back(std::move(data)); }
    void RemoveItem(const Item& data) { std::erase(m_SelectedItems, data); }

    Ref<UIItem> m_UIItem;
    Ref<UIProgressBar> m_UIProgressFuseValue;
    Ref<engine::Animator> m_ItemFlashAnimator;
    Ref<engine::Text> m_DeviceName, m_TextRarity, m_TextAbilityDescription;
    Ref<engine::Text> m_TextMaxLevelDes, m_TextCurrentMaxLevel, m_TextNextMaxLevel;
    Ref<engine::Image> m_ImageAbility;
    Ref<engine::Button> m_ButtonFuse;
    Ref<UIPanelItemList> m_UIPanelItemList;
    Ref<Object> m_PanelNextRankInfo, m_PanelMax;

    int m_InventoryID = 0;
    int m_DeviceID = 0;
    EquipmentType m_EquipmentType = EquipmentType::WEAPON;
    Item m_CurrentItemData;
    const EquipmentConfigData* m_CurrentItemDataConfig = nullptr;
    std::vector<Item> m_SelectedItems;
    bool m_IsFlashing = false;  ///< From a fuse until the rebuild, while the tiles still show items that are gone.
};

}  // namespace game
