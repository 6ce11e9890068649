/*
 * Registers the two gift popups and their item components with the engine's scene registry.
 */
#include "Game.h"
#include "engine/scene/Registry.h"
#include "ui/popups/gifts/PopupDailyGift.h"
#include "ui/popups/gifts/PopupOnlineReward.h"

namespace game {

void RegisterGiftComponents() {
    engine::Register<PopupDailyGift, UIDailyGiftItem, PopupOnlineReward, UIOnlineRewardItem>();
}

}  // namespace game
