#include "Game.h"

namespace game {

void RegisterComponents() {
    RegisterCoreComponents();
    RegisterConfigComponents();
    RegisterProfileComponents();
}

}  // namespace game
