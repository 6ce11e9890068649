/*
 * Registers the widget components with the engine in three groups: layout, scroll and input
 * helpers; item, gear and reward tiles with the end-of-match views; and the item list, the stat
 * line and the item holders. UIItemMenu adds nothing to UIItem but is a type of its own, so it has
 * its own entry.
 */
#include "Game.h"
#include "engine/scene/Registry.h"
#include "ui/menus/widgets/ItemHolders.h"
#include "ui/menus/widgets/LayoutHelpers.h"
#include "ui/menus/widgets/PanelReward.h"
#include "ui/menus/widgets/RawImageRaycaster.h"
#include "ui/menus/widgets/ScrollSnapRect.h"
#include "ui/menus/widgets/UIEndGameHeroDetails.h"
#include "ui/menus/widgets/UIEndgameRewards.h"
#include "ui/menus/widgets/UIGear.h"
#include "ui/menus/widgets/UIItemReward.h"
#include "ui/menus/widgets/UIPanelItemList.h"
#include "ui/menus/widgets/UIStat.h"
#include "ui/menus/widgets/UIToolTip.h"

namespace game {

void RegisterWidgetComponents() {
    engine::Register<LayoutFixCellSize, UIDropdownTemplate, UIScrollView, RawImageRaycaster, ScrollSnapRect,
                     UIToolTip>();
    engine::Register<UIItem, UIGear, UIItemReward, PanelReward, UIEndgameReward, UIEndgameRewards,
                     UIEndGameHeroDetails>();
    engine::Register<UIPanelItemList, UIStat, UIItemMenu, UIItemSlot, UIItemScrollView, UIItemStats, UIItemFlashChange,
                     UIItemLevel>();
}

}  // namespace game
