/*
 * Registers the crafting page with the engine, together with its item list, tiles and slots, in a
 * single call.
 */
#include "Game.h"
#include "engine/scene/Registry.h"
#include "ui/menus/crafting/PanelCrafting.h"
#include "ui/menus/crafting/UIItemRecipe.h"
#include "ui/menus/crafting/UIPanelItemCraftList.h"

namespace game {

void RegisterCraftingComponents() {
    engine::Register<PanelCrafting, UIPanelItemCraftList, UIItemCraftAndSlot, UIItemRecipe, CraftRecipe, CraftingSlot,
                     UIFuseSlot>();
}

}  // namespace game
