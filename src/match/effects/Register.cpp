#include "Game.h"
#include "match/effects/Effect.h"

namespace game {

void RegisterEffectComponents() { engine::Register<Effect, EffectBind, EffectBlood>(); }

}  // namespace game
