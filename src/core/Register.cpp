#include "Game.h"
#include "core/EventManager.h"
#include "core/Managers.h"

namespace game {

void RegisterCoreComponents() { engine::Register<EventManager, Managers>(); }

}  // namespace game
