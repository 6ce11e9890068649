/*
 * Registers the HUD's component types with the engine in a single call, so a component added to
 * these headers needs a place in that list too.
 */
#include "Game.h"
#include "engine/scene/Registry.h"
#include "ui/menus/hud/HeroHealthBar.h"
#include "ui/menus/hud/HudWidgets.h"
#include "ui/menus/hud/InGameHealthBar.h"
#include "ui/menus/hud/InGameHealthBarManager.h"
#include "ui/menus/hud/PanelIngame.h"
#include "ui/menus/hud/UIIngameReward.h"
#include "ui/menus/hud/UI_Player.h"

namespace game {

void RegisterHudComponents() {
    engine::Register<PanelIngame, UI_Player, UIDroneIcon, UIIngameGear, UIIngameReward, HeroHealthBar, InGameHealthBar,
                     InGameHealthBarManager, PanelDirection, UIInstageGold, UIRoom, UIEffectGold>();
}

}  // namespace game
