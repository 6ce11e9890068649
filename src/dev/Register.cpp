/*
 * Makes the developer components known to the engine, so that scenes can hold them. The four calls
 * only group the types: scene tools and panels first, then trials, prototypes and the older weapon
 * screens. Each type named needs its header above, because a template argument must be declared.
 * BuildLightning is absent because it is a plain class that LightningTest owns, not a Component.
 */
#include "Game.h"
#include "dev/DevScene.h"
#include "dev/FPSMonitor.h"
#include "dev/GameManagerHit.h"
#include "dev/PanelCharacterEditor.h"
#include "dev/ToolManager.h"
#include "dev/UIPanelHack.h"
#include "dev/UI_Manager.h"
#include "dev/prototypes/BasicMove.h"
#include "dev/prototypes/LaserTakeDamage.h"
#include "dev/prototypes/Proj.h"
#include "dev/trials/LightningTest.h"
#include "dev/trials/MotionTrials.h"
#include "dev/trials/TorbTEsting.h"
#include "dev/weapons/CraftInfoPanel.h"
#include "dev/weapons/CraftingUI.h"
#include "dev/weapons/EquipmentUI.h"
#include "dev/weapons/FusingUI.h"
#include "dev/weapons/WeaponTiles.h"

namespace game {

void RegisterDevComponents() {
    engine::Register<DevScene, FPSMonitor, GameManagerHit, GUIToolManager, PanelCharacterEditor, ToolManager,
                     UI_Manager, UIPanelHack>();
    engine::Register<AimingTest, AxisTest, ControlAnimation, KnockbackTest, LightningTest, TestAnimation, TestShooting,
                     TorbTEsting>();
    engine::Register<BasicMove, LaserTakeDamage, Proj>();
    engine::Register<CraftComplete, CraftInfoPanel, CraftingUI, EquipmentUI, EquipmentUINew, FusingUI, UIItemCraft,
                     UIItemInventory>();
}

}  // namespace game
