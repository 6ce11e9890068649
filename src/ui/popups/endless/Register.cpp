/*
 * Registers the endless and boss mode popups, together with BossFigure, in the engine's registry
 * in one call.
 */
#include "Game.h"
#include "engine/scene/Registry.h"
#include "ui/popups/endless/PopupBossMode.h"
#include "ui/popups/endless/PopupEndless.h"
#include "ui/popups/endless/PopupEndlessQuest.h"

namespace game {

void RegisterEndlessPopupComponents() {
    engine::Register<PopupEndless, PopupBossMode, BossFigure, PopupEndlessQuest>();
}

}  // namespace game
