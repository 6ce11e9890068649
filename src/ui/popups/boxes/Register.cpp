/*
 * Makes the popup and the buttons of the boxes known to the engine, in one call.
 */
#include "Game.h"
#include "engine/scene/Registry.h"
#include "ui/popups/boxes/BoxButtons.h"
#include "ui/popups/boxes/PopupBox.h"

namespace game {

void RegisterBoxComponents() {
    engine::Register<UIButtonBoxEpic, UIButtonBoxLegend, UIButtonBoxNormal, UIButtonBoxVideo, UIButtonX10, PopupBox>();
}

}  // namespace game
