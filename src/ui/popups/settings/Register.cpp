/*
 * Registers the settings popup and the three prompts that go with it.
 */
#include "Game.h"
#include "engine/scene/Registry.h"
#include "ui/popups/settings/PopupSettings.h"
#include "ui/popups/settings/Prompts.h"

namespace game {

void RegisterSettingsComponents() { engine::Register<PopupSettings, PopupRateGame, PopupGiftCode, PopupExitGame>(); }

}  // namespace game
