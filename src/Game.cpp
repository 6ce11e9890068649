#include "Game.h"

namespace game {

void RegisterComponents() { RegisterCoreComponents(); }

}  // namespace game
