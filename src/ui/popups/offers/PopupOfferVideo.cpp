/*
 * Trades a video for the win popup's box. The popup closes before the video starts, and the
 * success handler is static, so it pays out without using the popup. An event then tells
 * PopupWinLevel to show its box as opened.
 */
#include "ui/popups/offers/PopupOfferVideo.h"

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/GameTypes.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "services/RewardAdsManager.h"

namespace game {

void PopupOfferVideo::Describe(Fields<PopupOfferVideo>& fields) {
    fields.Inherit<UICanvas>();
    fields.Operation("OnWatchVideo", &PopupOfferVideo::OnWatchVideo);
}

void PopupOfferVideo::OnWatchVideo() {
    if (IsClosing) return;
    OnClose();
    RewardAdsManager::Instance()->ShowRewardAds(WatchVideoRewardType::WIN_BOX, this, &OnWatchVideoSuccess);
}

void PopupOfferVideo::OnWatchVideoSuccess() {
    Log::Info("Watch success");
    PlayerProfile& profile = ProfileManager::MyProfile();
    // The count is checked again because it may have changed since the offer was opened; without a
    // box nothing is paid and no event is sent.
    if (profile.GetRemainingWinningBox() <= 0) return;
    profile.ConsumeWinningBox();
    profile.ConsumeEndGameReward();
    GameManager::Instance()->OnOpenBoxVideoReward(BoxType::VIDEO);
    EventManager::TriggerEvent(Keys::OpenBoxSuccess);
}

}  // namespace game
