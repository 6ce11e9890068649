/*
 * Registers the component classes of the services with the engine in one call. LocalNotifications
 * is not in the list: it is no component and is reached through engine::Use.
 */
#include "Game.h"
#include "services/AdsManager.h"
#include "services/AnalysticManager.h"
#include "services/FirebaseManager.h"
#include "services/IronSourceMediationController.h"
#include "services/PushNotificationManager.h"
#include "services/RewardAdsManager.h"
#include "services/SynchronizeManager.h"
#include "services/VideoCard.h"

namespace game {

void RegisterServiceComponents() {
    engine::Register<AdsManager, AnalysticManager, FirebaseManager, IronSourceMediationController,
                     PushNotificationManager, RewardAdsManager, ServerConnector, SynchronizeManager, VideoCard>();
}

}  // namespace game
