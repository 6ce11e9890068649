/*
 * Adds the start menu's panel to the engine's component registry.
 */
#include "Game.h"
#include "engine/scene/Registry.h"
#include "ui/menus/start/PanelStartMenu.h"

namespace game {

void RegisterStartMenuComponents() { engine::Register<PanelStartMenu>(); }

}  // namespace game
