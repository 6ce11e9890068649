/*
 * Registers the attack behaviours and the trigger volumes with the engine as components, in a
 * single call.
 */
#include "Game.h"
#include "enemies/framework/EnemyAttackBehavior.h"
#include "enemies/framework/EnemyVolumes.h"

namespace game {

void RegisterEnemyFrameworkComponents() {
    engine::Register<EnemyAttackBehavior, EAB_CannonShot, EAB_Enemy16, EAB_SmallMelee, EAB_SpiderFire,
                     EnemyHealingSkill, PushEnemy>();
}

}  // namespace game
