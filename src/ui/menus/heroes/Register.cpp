/*
 * Registers the hero widgets with the engine: the studio and character models, then the panels,
 * icons and skill widgets.
 */
#include "Game.h"
#include "engine/scene/Registry.h"
#include "ui/menus/heroes/HeroIcons.h"
#include "ui/menus/heroes/MiniCharacterStudio.h"
#include "ui/menus/heroes/SkillWidgets.h"
#include "ui/menus/heroes/UICharacter.h"
#include "ui/menus/heroes/UICharacterProfile.h"
#include "ui/menus/heroes/UIPanelHeroSelector.h"

namespace game {

void RegisterHeroWidgetComponents() {
    // `HeroStand` is not listed itself; its derived `MiniCharacterStudio` and `UIPanelCharacter`
    // are.
    engine::Register<MiniCharacterStudio, UICharacter, UICharacterProfile>();
    engine::Register<UIPanelCharacter, UIPanelHeroSelector, UIHeroIcon, UICharacterSelector, UICharacterIcon, UISkill,
                     UISkillTreeDetails>();
}

}  // namespace game
