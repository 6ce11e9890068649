#include "Game.h"
#include "engine/scene/Registry.h"
#include "ui/menus/heroes/MiniCharacterStudio.h"
#include "ui/menus/heroes/UICharacter.h"
#include "ui/menus/heroes/UICharacterProfile.h"

namespace game {

void RegisterHeroWidgetComponents() { engine::Register<MiniCharacterStudio, UICharacter, UICharacterProfile>(); }

}  // namespace game
