/*
 * Registers the GameData component with the engine when called.
 */
#include "Game.h"
#include "config/GameData.h"
#include "engine/scene/Registry.h"

namespace game {

void RegisterConfigComponents() { engine::Register<GameData>(); }

}  // namespace game
