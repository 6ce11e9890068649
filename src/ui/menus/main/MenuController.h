#pragma once

#include "core/Engine.h"

namespace game {

/// The main menu's pages, from left to right.
enum MenuPage { kQuestPage, kCraftingPage, kDashboardPage, kInventoryPage, kShopPage, kMenuPageCount };

/// Knows which page of the main menu is in front, and covers the screen while the pages are being swiped.
class MenuController : public Component {
public:
    static void Describe(Fields<MenuController>& fields) { fields("PanelBlocklAll", &MenuController::PanelBlocklAll); }
    static Ref<MenuController> Instance() { return m_Instance; }

    void ShowBlock(bool show) {
        if (PanelBlocklAll) PanelBlocklAll->SetActive(show);
    }
    void StartGame() {}

    int m_CurrentPageMenu = kDashboardPage;

private:
    void WhenCreated() override { m_Instance = this; }

    static inline Ref<MenuController> m_Instance;

    Ref<Object> PanelBlocklAll;
};

}  // namespace game
