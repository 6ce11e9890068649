/*
 * Makes the courier popup, its tiles and the main menu's courier display known to the engine.
 */
#include "Game.h"
#include "engine/scene/Registry.h"
#include "ui/popups/couriers/PopupCourier.h"
#include "ui/popups/couriers/UICourierItemGroup.h"
#include "ui/popups/couriers/UICourierManager.h"

namespace game {

void RegisterCourierPopupComponents() { engine::Register<PopupCourier, UICourierItemGroup, UICourierManager>(); }

}  // namespace game
