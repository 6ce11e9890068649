#pragma once

#include <vector>

#include "core/Engine.h"
#include "ui/menus/main/MenuController.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class BottomTabItem;
class PanelMainMenu;
class ScrollRectEx;
class ScrollSnap;

/// The bar of tabs at the foot of the main menu. Other screens turn its pages through the event bus.
class BottomTabController : public Component {
public:
    static void Describe(Fields<BottomTabController>& fields);

    void Setup();
    ScrollSnap& Scroller() const { return *scroll; }

    /// Nothing for a page that has no tab.
    void Select(int page);
    void OpenQuest() { Select(kQuestPage); }
    void OpenCrafting() { Select(kCraftingPage); }
    void OpenMainBoard() { Select(kDashboardPage); }
    void OpenInventory() { Select(kInventoryPage); }
    void OpenShop() { Select(kShopPage); }
    void OpenShopGold() {}

private:
    void WhenStarted() override;
    void EachFrame() override;
    void DeselectOther(Vec2 scale);
    void FitNarrowScreen();

    std::vector<Ref<BottomTabItem>> itemTabs;
    Ref<engine::RectTransform> target1;  ///< The bar's place on a narrow screen.
    Ref<ScrollSnap> scroll;
    Ref<ScrollRectEx> ex;
    Ref<PanelMainMenu> m_MainMenu;
    Ref<Object> m_ShopNotify;
};

}  // namespace game
