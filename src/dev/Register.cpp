#include "Game.h"
#include "dev/GameManagerHit.h"
#include "dev/UI_Manager.h"

namespace game {

void RegisterDevComponents() { engine::Register<GameManagerHit, UI_Manager>(); }

}  // namespace game
