#include "Game.h"

namespace game {

void RegisterComponents() {
    RegisterCoreComponents();
    RegisterDevComponents();
    RegisterConfigComponents();
    RegisterProfileComponents();
    RegisterServiceComponents();
    RegisterWeaponComponents();
    RegisterEffectComponents();
    RegisterPatternComponents();
    RegisterBulletComponents();
    RegisterEnemyFrameworkComponents();
    RegisterRegularEnemyComponents();
    RegisterMiniBossComponents();
}

}  // namespace game
