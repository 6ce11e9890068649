/*
 * Registers the main menu's thirteen component types with the engine in a single call.
 */
#include "Game.h"
#include "engine/scene/Registry.h"
#include "ui/menus/main/BottomTabController.h"
#include "ui/menus/main/BottomTabItem.h"
#include "ui/menus/main/ButtonVIP.h"
#include "ui/menus/main/CurrencyBars.h"
#include "ui/menus/main/HUDManager.h"
#include "ui/menus/main/MenuController.h"
#include "ui/menus/main/PanelDashboard.h"
#include "ui/menus/main/PanelMainButton.h"
#include "ui/menus/main/PanelMainMenu.h"
#include "ui/menus/main/ScrollRectEx.h"
#include "ui/menus/main/ScrollSnap.h"

namespace game {

void RegisterMainMenuComponents() {
    // The types are template arguments, so a new component needs its name in this list as well as
    // its header above. One that is left out is not registered by this call.
    engine::Register<BottomTabController, BottomTabItem, ButtonVIP, UIDustBar, UIEnergyBar, UIGoldBar, HUDManager,
                     MenuController, PanelDashboard, PanelMainButton, PanelMainMenu, ScrollRectEx, ScrollSnap>();
}

}  // namespace game
