#include "Game.h"

namespace game {

void RegisterComponents() {}

}  // namespace game
