#include "Game.h"

namespace game {

void RegisterComponents() {
    RegisterCoreComponents();
    RegisterDevComponents();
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
