#include "Game.h"

namespace game {

void RegisterComponents() {
    RegisterCoreComponents();
    RegisterConfigComponents();
    RegisterProfileComponents();
    RegisterServiceComponents();
}

}  // namespace game
