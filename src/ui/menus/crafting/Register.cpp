#include "Game.h"
#include "engine/scene/Registry.h"
#include "ui/menus/crafting/PanelCrafting.h"

namespace game {

void RegisterCraftingComponents() { engine::Register<PanelCrafting>(); }

}  // namespace game
