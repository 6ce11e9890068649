/*
 * Registers the match popups with the engine in one call, together with the drone card, which is a
 * component of its own inside the drone popup.
 */
#include "Game.h"
#include "engine/scene/Registry.h"
#include "ui/popups/match/PopupEndgameReward.h"
#include "ui/popups/match/PopupLoseLevel.h"
#include "ui/popups/match/PopupPause.h"
#include "ui/popups/match/PopupRevive.h"
#include "ui/popups/match/PopupSelectDrone.h"
#include "ui/popups/match/PopupWinLevel.h"

namespace game {

void RegisterMatchPopupComponents() {
    engine::Register<PopupWinLevel, PopupLoseLevel, PopupEndgameReward, PopupPause, PopupRevive, PopupSelectDrone,
                     UIDronePickup>();
}

}  // namespace game
