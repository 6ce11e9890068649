#include "Game.h"
#include "engine/scene/Registry.h"
#include "ui/menus/quests/PanelQuest.h"

namespace game {

void RegisterQuestComponents() { engine::Register<PanelQuest>(); }

}  // namespace game
