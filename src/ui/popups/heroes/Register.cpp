/*
 * Registers the character, skill tree and stats popups with the engine's scene registry.
 */
#include "Game.h"
#include "engine/scene/Registry.h"
#include "ui/popups/heroes/PopupCharacter.h"
#include "ui/popups/heroes/PopupSkillTree.h"
#include "ui/popups/heroes/PopupStats.h"

namespace game {

void RegisterHeroPopupComponents() { engine::Register<PopupCharacter, PopupSkillTree, PopupStats>(); }

}  // namespace game
