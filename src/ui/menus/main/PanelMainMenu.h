#pragma once

#include <vector>

#include "core/UICanvas.h"
#include "core/UIID.h"

namespace game {

class BottomTabController;
class LayoutFixCellSize;
class UITab;

/// The main menu: five pages side by side above a bar of tabs.
class PanelMainMenu : public UICanvas {
public:
    static void Describe(Fields<PanelMainMenu>& fields);

    /// Brings a page to the front. Here they count from 1.
    void OnPanelSelect(int id);

    // Shortcuts that show a popup as a panel, without preparing it.
    void ShowPanelUpgrade() { ShowAsPanel(UIID::POPUP_FUSE); }
    void ShowWorldSelect() { ShowAsPanel(UIID::POPUP_SELECT_WORLD); }
    void ShowLevelSelect() { ShowAsPanel(UIID::POPUP_SELECT_LEVEL); }
    void OpenPopupBox() { ShowAsPanel(UIID::POPUP_BOX); }

private:
    void WhenCreated() override { Init(false); }
    void WhenStarted() override;
    void InitPanel();
    static void ShowAsPanel(UIID id);

    Ref<engine::Button> m_ButtonLevelSelect;
    Template m_QuestPanel, m_CraftingPanel, m_InventoryPanel, m_ShopPanel;
    Ref<Object> m_DashboadPanel;
    Ref<BottomTabController> btc;
    Template m_FlyingRewardPrefab;

    std::vector<Ref<UITab>> m_UIMainTabs;
    std::vector<Ref<LayoutFixCellSize>> list;
};

}  // namespace game
