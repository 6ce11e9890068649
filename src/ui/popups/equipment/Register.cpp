/*
 * Registers the component types of the equipment popups with the engine in one call; a new popup
 * of this group has to join the list.
 */
#include "Game.h"
#include "engine/scene/Registry.h"
#include "ui/popups/equipment/PopupAllItem.h"
#include "ui/popups/equipment/PopupConvertGear.h"
#include "ui/popups/equipment/PopupFuse.h"
#include "ui/popups/equipment/PopupItemDetails.h"
#include "ui/popups/equipment/PopupUpgradeGear.h"

namespace game {

void RegisterEquipmentPopupComponents() {
    engine::Register<PopupItemDetails, PopupFuse, PopupUpgradeGear, PopupConvertGear, PopupAllItem>();
}

}  // namespace game
