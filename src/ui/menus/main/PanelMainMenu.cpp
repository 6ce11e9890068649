/*
 * Builds the main menu's five pages, brings one of them to the front on request, and opens popups
 * as panels. At start the pages are collected in two parallel lists, cells for the scroller and
 * tabs for activation, both in the order in which they stand side by side. OnPanelSelect later
 * picks from the tabs by a number that must match that order.
 */
#include "ui/menus/main/PanelMainMenu.h"

#include "core/GUIManager.h"
#include "core/SimplePool.h"
#include "core/UITab.h"
#include "engine/ui/Button.h"
#include "ui/menus/main/BottomTabController.h"
#include "ui/menus/main/ScrollSnap.h"
#include "ui/menus/widgets/LayoutHelpers.h"

namespace game {
namespace {

constexpr int kPreloadedRewardIcons = 10;

}  // namespace

void PanelMainMenu::Describe(Fields<PanelMainMenu>& fields) {
    fields.Inherit<UICanvas>();
    fields("m_ButtonLevelSelect", &PanelMainMenu::m_ButtonLevelSelect);
    fields("m_QuestPanel", &PanelMainMenu::m_QuestPanel);
    fields("m_CraftingPanel", &PanelMainMenu::m_CraftingPanel);
    fields("m_InventoryPanel", &PanelMainMenu::m_InventoryPanel);
    fields("m_ShopPanel", &PanelMainMenu::m_ShopPanel);
    fields("m_DashboadPanel", &PanelMainMenu::m_DashboadPanel);
    fields("btc", &PanelMainMenu::btc);
    fields("m_FlyingRewardPrefab", &PanelMainMenu::m_FlyingRewardPrefab);
    fields.Operation("ShowPanelUpgrade", &PanelMainMenu::ShowPanelUpgrade);
    fields.Operation("ShowWorldSelect", &PanelMainMenu::ShowWorldSelect);
    fields.Operation("OpenPopupBox", &PanelMainMenu::OpenPopupBox);
}

void PanelMainMenu::WhenStarted() {
    GUIManager::AddClickEvent(m_ButtonLevelSelect, this, &PanelMainMenu::ShowLevelSelect);
    InitPanel();
    SimplePool::Preload(m_FlyingRewardPrefab, kPreloadedRewardIcons, "Effect_Reward");
}

void PanelMainMenu::InitPanel() {
    const auto create = [this](Template page) { return engine::Instantiate(page, m_Content); };
    // This order fixes the page numbers: quest 1, crafting 2, dashboard 3, inventory 4, shop 5.
    // The dashboard is an existing object and is used as it is, while the other four are created
    // from templates.
    for (const auto& page : {create(m_QuestPanel), create(m_CraftingPanel), m_DashboadPanel, create(m_InventoryPanel),
                             create(m_ShopPanel)}) {
        // Moving each page to the end in turn makes the sibling order follow the list, whichever
        // page existed first.
        page->SetAsLastSibling();
        list.push_back(page->GetComponent<LayoutFixCellSize>());
        m_UIMainTabs.push_back(page->GetComponent<UITab>());
    }
    // The scroller receives a copy of the list, so a page added to it later would not reach the
    // strip.
    btc->Scroller().InitItem(list);
    btc->Setup();
}

void PanelMainMenu::OnPanelSelect(int id) {
    // Id 3 gives index 2, the dashboard. An id outside 1 to 5 leaves the selection null, so
    // nothing is set up and all pages are deactivated.
    const bool exists = id >= 1 && id <= std::ssize(m_UIMainTabs);
    const Ref<UITab> selected = exists ? m_UIMainTabs[id - 1] : nullptr;
    if (selected) selected->Setup();
    for (const auto& tab : m_UIMainTabs) {
        if (tab != selected) tab->Deactive();
    }
}

void PanelMainMenu::ShowAsPanel(UIID id) {
    const auto screens = GUIManager::Instance();
    const auto popup = screens->GetUICanvasByID(id);
    if (!popup) return;
    screens->ShowUIPanel(popup);
    // Its last close left it faded out, and it must still answer the back key.
    popup->OnStartOpen();
    screens->AddOpenedCanvas(*popup);
}

}  // namespace game
