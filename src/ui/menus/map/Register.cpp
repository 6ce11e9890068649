/*
 * Registers the eight map component types with the engine in one call, so a new one needs both its
 * header above and its name in the list.
 */
#include "Game.h"
#include "engine/scene/Registry.h"
#include "ui/menus/map/CamWorld.h"
#include "ui/menus/map/HeroDrawer.h"
#include "ui/menus/map/LevelFocus.h"
#include "ui/menus/map/SelectButtons.h"
#include "ui/menus/map/UILevel.h"
#include "ui/menus/map/UIStar.h"
#include "ui/menus/map/UIWorldLevel.h"

namespace game {

void RegisterMapComponents() {
    engine::Register<CamWorld, HeroDrawer, LevelFocus, UISelectHero, UISelectWorld, UILevel, UIStar, UIWorldLevel>();
}

}  // namespace game
