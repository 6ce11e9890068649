/*
 * Binds the tab bar to the page scroller and to events from other screens. Setup prepares the
 * scroller and the tabs, then selects the dashboard; from then on taps, the Open events and Select
 * all end in a tab's OnSelect. That tab announces its page on the bus, and the listeners made in
 * WhenStarted pass it to m_MainMenu.
 */
#include "ui/menus/main/BottomTabController.h"

#include "core/EventManager.h"
#include "engine/ui/RectTransform.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "ui/menus/main/BottomTabItem.h"
#include "ui/menus/main/PanelMainMenu.h"
#include "ui/menus/main/ScrollRectEx.h"
#include "ui/menus/main/ScrollSnap.h"

namespace game {

void BottomTabController::Describe(Fields<BottomTabController>& fields) {
    fields("itemTabs", &BottomTabController::itemTabs);
    fields("target1", &BottomTabController::target1);
    fields("scroll", &BottomTabController::scroll);
    fields("ex", &BottomTabController::ex);
    fields("m_MainMenu", &BottomTabController::m_MainMenu);
    fields("m_ShopNotify", &BottomTabController::m_ShopNotify);
}

void BottomTabController::WhenStarted() {
    // Panels count from 1 on the bus and pages from 0: the dashboard, page 2, is announced as
    // OnOpenPanel with "3" appended.
    for (int id = 1; id <= kMenuPageCount; ++id) {
        EventManager::StartListening(Keys::OnOpenPanel + std::to_string(id), this,
                                     [this, id] { m_MainMenu->OnPanelSelect(id); });
    }
    EventManager::StartListening(Keys::OpenShop, this, &BottomTabController::OpenShop);
    EventManager::StartListening(Keys::OpenMainBoard, this, &BottomTabController::OpenMainBoard);
    EventManager::StartListening(Keys::OpenInventory, this, &BottomTabController::OpenInventory);
    EventManager::StartListening(Keys::OpenCrafting, this, &BottomTabController::OpenCrafting);
}

void BottomTabController::EachFrame() { m_ShopNotify->SetActive(ProfileManager::MyProfile().IsGoodToGetAdsGem()); }

void BottomTabController::Setup() {
    ex->btc = this;
    scroll->Setup();
    for (const auto& item : itemTabs) item->Setup([this](Vec2 scale) { DeselectOther(scale); });
    // With five pages the limit is 960 units: a width of 900 gives 180 a tab, under 192, so the
    // bar is refitted.
    if (target1->Size().x / float{kMenuPageCount} < BottomTabItem::kWidestShare) FitNarrowScreen();
    // Last, because OnSelect scrolls and uses the tabs' buttons and callbacks, which the steps
    // above prepare.
    OpenMainBoard();
}

void BottomTabController::FitNarrowScreen() {
    auto& bar = engine::RectTransform::Of(GetObject());
    bar.SetAnchors(target1->AnchorMin(), target1->AnchorMax());
    bar.SetAnchoredPosition(target1->AnchoredPosition());
    bar.SetSizeDelta(target1->SizeDelta());
}

void BottomTabController::Select(int page) {
    if (page >= 0 && page < std::ssize(itemTabs)) itemTabs[page]->OnSelect();
}

void BottomTabController::DeselectOther(Vec2 scale) {
    // The tab being selected is shrunk too; it widens itself right after this returns.
    for (const auto& item : itemTabs) item->Shrink(scale);
}

}  // namespace game
