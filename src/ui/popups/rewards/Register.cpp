/*
 * Registers the flying reward icon and the steadily drifting mover.
 */
#include "Game.h"
#include "engine/scene/Registry.h"
#include "ui/popups/rewards/Flyer.h"

namespace game {

void RegisterRewardEffectComponents() { engine::Register<Flyer, fly>(); }

}  // namespace game
