#include "Game.h"
#include "dev/GameManagerHit.h"
#include "dev/PanelCharacterEditor.h"
#include "dev/UI_Manager.h"

namespace game {

void RegisterDevComponents() { engine::Register<GameManagerHit, PanelCharacterEditor, UI_Manager>(); }

}  // namespace game
