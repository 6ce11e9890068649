#pragma once

#include <vector>

#include "ui/menus/widgets/UIItem.h"

namespace game {

class UIStat;
struct StatConfig;

/// An item's tile in a menu.
class UIItemMenu : public UIItem {};

/// A place for one item, which a tap empties again.
class UIItemSlot : public Component {
public:
    static void Describe(Fields<UIItemSlot>& fields) { fields("m_UIItem", &UIItemSlot::m_UIItem); }

    void Setup(int inventoryID, int deviceID, EquipmentType equipmentType, Rarity rarity, CharacterType characterType,
               int level, int rank);
    void OnClearSlot();

    bool IsFill = false;

private:
    Ref<UIItem> m_UIItem;
};

/// Names the tiles of a scroll view that has a fixed set of them.
class UIItemScrollView : public Component {
public:
    static void Describe(Fields<UIItemScrollView>& fields) { fields("m_UIItems", &UIItemScrollView::m_UIItems); }

    std::vector<Ref<UIItem>> m_UIItems;
};

/// A block of stat lines; those without a stat are hidden.
class UIItemStats : public Component {
public:
    static void Describe(Fields<UIItemStats>& fields);

    void Setup(const std::vector<StatConfig>& statConfigs);

private:
    std::vector<Ref<UIStat>> m_UIStats;
};

/// Lets the fuse popup's flash say when the tile under it may change.
class UIItemFlashChange : public Component {
public:
    static void Describe(Fields<UIItemFlashChange>& fields) {
        fields.Operation("UpdateImage", &UIItemFlashChange::UpdateImage);
    }

    void UpdateImage();
};

/// Records which node follows this one on a map, for whoever lays it out. It does nothing in the game.
class UIItemLevel : public Component {
public:
    static void Describe(Fields<UIItemLevel>& fields) {
        fields("m_Line", &UIItemLevel::m_Line);
        fields("m_NextLevel", &UIItemLevel::m_NextLevel);
    }

private:
    Ref<Object> m_Line, m_NextLevel;
};

}  // namespace game
