#include "Game.h"

namespace game {

void RegisterComponents() {
    RegisterCoreComponents();
    RegisterConfigComponents();
}

}  // namespace game
