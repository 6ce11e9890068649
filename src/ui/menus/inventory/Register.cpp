#include "Game.h"
#include "engine/scene/Registry.h"
#include "ui/menus/inventory/PanelInventory.h"

namespace game {

void RegisterInventoryComponents() { engine::Register<PanelInventory>(); }

}  // namespace game
