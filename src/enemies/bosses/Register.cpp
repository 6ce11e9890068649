/*
 * Registers the three boss classes and two shot patterns with the engine in one call.
 */
#include "Game.h"
#include "enemies/bosses/Boss1.h"
#include "enemies/bosses/Boss2.h"
#include "enemies/bosses/Boss3.h"
#include "enemies/bosses/Boss3Patterns.h"

namespace game {

void RegisterBossComponents() { engine::Register<Boss1, Boss2, Boss3, Boss3Sp5, Boss3Sp7>(); }

}  // namespace game
