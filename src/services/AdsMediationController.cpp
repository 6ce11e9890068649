/*
 * Stores the actions for interstitials and videos where derived adapters can reach them; none is
 * called here, and a later call replaces the earlier set.
 */
#include "services/AdsMediationController.h"

namespace game {

void AdsMediationController::InitInterstitialAd(Action adClosedCallback, Action adLoadFailedCallback,
                                                Action adLoadSuccessCallback) {
    m_InterstitialAdCloseCallback = std::move(adClosedCallback);
    m_InterstitialAdLoadFailCallback = std::move(adLoadFailedCallback);
    m_InterstitialAdLoadSuccessCallback = std::move(adLoadSuccessCallback);
}

void AdsMediationController::InitRewardVideoAd(Action videoClosed, Action videoLoadFailed) {
    m_CloseRewardVideoCallback = std::move(videoClosed);
    m_LoadRewardVideoFailedCallback = std::move(videoLoadFailed);
}

// Shows nothing itself. An override has to call this, or store both actions itself, for the
// outcome to reach the caller.
void AdsMediationController::ShowRewardVideoAd(Action successCallback, Action failedCallback) {
    m_WatchVideoSuccessCallback = std::move(successCallback);
    m_WatchVideoFailCallback = std::move(failedCallback);
}

}  // namespace game
