/*
 * Registers the match's manager component, IngameManager, with the engine.
 */
#include "Game.h"
#include "match/flow/IngameManager.h"

namespace game {

void RegisterFlowComponents() { engine::Register<IngameManager>(); }

}  // namespace game
