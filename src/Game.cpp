#include "Game.h"

namespace game {

void RegisterComponents() {
    RegisterCoreComponents();
    RegisterConfigComponents();
    RegisterProfileComponents();
    RegisterServiceComponents();
    RegisterEffectComponents();
    RegisterBulletComponents();
    RegisterEnemyFrameworkComponents();
    RegisterRegularEnemyComponents();
    RegisterMiniBossComponents();
}

}  // namespace game
