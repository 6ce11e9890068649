/*
 * Hands the component types of the core to the engine's registry, in three calls: the managers,
 * then the loading screen and the popups, then the other parts of the interface. It names types
 * only and makes no objects.
 */
#include "Game.h"
#include "core/EventManager.h"
#include "core/GUIManager.h"
#include "core/GameManager.h"
#include "core/LoadingStart.h"
#include "core/Managers.h"
#include "core/PlainPopups.h"
#include "core/PopupLoading.h"
#include "core/PopupMessage.h"
#include "core/PopupTutorial.h"
#include "core/PrefabManager.h"
#include "core/SoundManager.h"
#include "core/SpriteManager.h"
#include "core/UIFlashButton.h"
#include "core/UIGameText.h"
#include "core/UIIngameNotification.h"
#include "core/UIMainCanvas.h"
#include "core/UINotificationManager.h"
#include "core/UIProgressBar.h"

namespace game {

void RegisterCoreComponents() {
    engine::Register<EventManager, GameManager, GUIManager, Managers, PrefabManager, SoundManager, SpriteManager>();
    // The plain popups are listed one by one, as each is a class of its own; their shared base
    // template is not registered.
    engine::Register<LoadingStart, PopupInventory, PopupLevel, PopupLoading, PopupMessage, PopupMission,
                     PopupTutorial>();
    engine::Register<UIFlashButton, UIGameText, UIIngameNotification, UIMainCanvas, UINotificationManager,
                     UIProgressBar>();
}

}  // namespace game
