#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/Engine.h"
#include "core/GameTypes.h"
#include "core/MiniPool.h"

namespace engine {
class Dropdown;
}  // namespace engine

namespace game {

class ArmorData;
class EquipmentItemData;
class HelmetData;
class UIItem;
class WeaponData;
class WingData;

/// In the order of the drop-down's options.
enum class SortingType { TYPE = 0, RARITY = 1, LEVEL = 2 };

/// Lower comes first.
std::array<int, 3> SortKeys(const EquipmentItemData& item, SortingType sorting);

/// A sorted grid of owned items. Only the first screenful is filled at once, so that a large inventory never stalls a
/// frame, and tiles that are scrolled out of view draw nothing.
class UIPanelItemList : public Component {
public:
    template <class Item>
    using List = std::vector<std::shared_ptr<Item>>;
    using Tapped = std::function<void(int inventoryID)>;

    static void Describe(Fields<UIPanelItemList>& fields);

    /// What the hero cannot wear comes last and is greyed; with `NONE`, nothing is.
    void Setup(const List<WeaponData>& weapons, const List<HelmetData>& helmets, const List<ArmorData>& armors,
               const List<WingData>& wings, Tapped onClickCallback, CharacterType characterType);
    void Setup(List<EquipmentItemData> list, Tapped onClick);
    /// Empty unless the item's tile is shown.
    Ref<UIItem> GetUIItem(int inventoryID) const;

    void OnChangeSortingType();
    /// The view has scrolled.
    void OnValueChanged();
    void OnClickOnItem(int inventoryID);

private:
    void WhenCreated() override;
    void WhenEnabled() override { UpdateUIItemInfo(); }

    void NameSortingTypes();
    bool Suits(const EquipmentItemData& item) const;
    void OnSorting();
    void UpdateUIItemInfo();
    void MarkFirstTile();
    void FillTile(int index);
    Routine FillRemainingTiles();
    void UpdateUIItemVisible();

    Ref<engine::Dropdown> m_DropdownSelectSortType;  ///< Optional.
    Ref<Object> m_PanelItem;
    Template m_UIItemPrefab;
    Ref<Object> m_TopBorder, m_BottomBorder;  ///< A tile is drawn while its middle lies between them.

    MiniPool<UIItem> m_UIItemPools;
    CharacterType m_CharacterType = CharacterType::NONE;
    SortingType m_CurrentSortingType = SortingType::TYPE;
    List<EquipmentItemData> m_EquipmentItems;
    Tapped m_OnClickCallback;
    int m_PlacedTiles = 0;  ///< Once the fill has ended, all of them; until then none is known to be in its place.
    int m_FirstDrawn = 0, m_EndDrawn = 0;  ///< No placed tile outside this range is drawn.
};

}  // namespace game
