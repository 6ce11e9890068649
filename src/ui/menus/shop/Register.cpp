#include "Game.h"
#include "engine/scene/Registry.h"
#include "ui/menus/shop/PanelShop.h"

namespace game {

void RegisterShopComponents() { engine::Register<PanelShop>(); }

}  // namespace game
