/*
 * Hands the profile's four component types to the engine's registry in a single call.
 */
#include "Game.h"
#include "engine/scene/Registry.h"
#include "profile/DateTimeManager.h"
#include "profile/ProfileManager.h"
#include "profile/TutorialElement.h"
#include "profile/TutorialManager.h"

namespace game {

void RegisterProfileComponents() {
    engine::Register<DateTimeManager, ProfileManager, TutorialElement, TutorialManager>();
}

}  // namespace game
