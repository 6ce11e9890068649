#pragma once

#include <string>

#include "services/AdsMediationController.h"

namespace game {

struct AdEvent;

/// Turns `AdsManager`'s calls into those of the ad service, and the service's events into its actions.
class IronSourceMediationController : public AdsMediationController {
public:
    static void Describe(Fields<IronSourceMediationController>& fields);

    void InitInterstitialAd(Action adClosedCallback, Action adLoadFailedCallback,
                            Action adLoadSuccessCallback) override;
    void ShowInterstitialAd() override;
    void RequestInterstitialAd() override;
    bool IsInterstitialLoaded() const override;

    void InitRewardVideoAd(Action videoClosed, Action videoLoadFailed) override;
    void RequestRewardVideoAd() override;
    void ShowRewardVideoAd(Action successCallback, Action failedCallback) override;
    bool IsRewardVideoLoaded() const override;

private:
    void WhenStarted() override;
    void WhenAppPaused(bool paused) override;

    void OnAdEvent(const AdEvent& event);
    void OnVideoRewarded();
    void OnVideoClosed();
    void QueueSuccess();

    std::string Android_Key;
    std::string IOS_Key;
    std::string m_ApplicationKey;
    bool m_IsWatchSuccess = false;  ///< The running video has paid out or played to its end.
};

}  // namespace game
