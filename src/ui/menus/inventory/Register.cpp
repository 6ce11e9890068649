/*
 * Registers the inventory's component types with the engine: one call for the tab, slots and
 * panels, another for the two holders of the old equipment screens.
 */
#include "Game.h"
#include "engine/scene/Registry.h"
#include "ui/menus/inventory/LegacyHolders.h"
#include "ui/menus/inventory/PanelInventory.h"
#include "ui/menus/inventory/UIEquipSlot.h"
#include "ui/menus/inventory/UIPanelAbility.h"
#include "ui/menus/inventory/UIPanelGear.h"

namespace game {

void RegisterInventoryComponents() {
    engine::Register<PanelInventory, UIEquipSlot, UIPanelGear, UIPanelAbility, UIAbility>();
    engine::Register<UI_Images, WeaponSlot>();
}

}  // namespace game
