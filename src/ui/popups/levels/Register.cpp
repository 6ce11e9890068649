/*
 * Registers the level map and the world chooser with the engine's component registry.
 */
#include "Game.h"
#include "engine/scene/Registry.h"
#include "ui/popups/levels/PopupSelectLevel.h"
#include "ui/popups/levels/PopupSelectWorld.h"

namespace game {

void RegisterLevelPopupComponents() { engine::Register<PopupSelectLevel, PopupSelectWorld>(); }

}  // namespace game
