#pragma once

#include <functional>

#include "core/Engine.h"

namespace game {

/// The base of the adapters between `AdsManager` and an ad service. By itself it keeps the actions and has no ads.
class AdsMediationController : public Component {
public:
    using Action = std::function<void()>;

    virtual void Init() { IsInited = true; }

    virtual void InitBannerAds() {}
    virtual void RequestBannerAds() {}
    virtual void ShowBannerAds() {}
    virtual void HideBannerAds() {}

    virtual void InitInterstitialAd(Action adClosedCallback, Action adLoadFailedCallback, Action adLoadSuccessCallback);
    virtual void ShowInterstitialAd() {}
    virtual void RequestInterstitialAd() {}
    virtual bool IsInterstitialLoaded() const { return false; }

    virtual void InitRewardVideoAd(Action videoClosed, Action videoLoadFailed);
    virtual void RequestRewardVideoAd() {}
    virtual void ShowRewardVideoAd(Action successCallback, Action failedCallback);
    virtual bool IsRewardVideoLoaded() const { return false; }

    bool IsActive = false;  ///< Chosen to serve some kind of ad. Whether its object is active is another matter.
    bool IsInited = false;

protected:
    Action m_InterstitialAdCloseCallback;
    Action m_InterstitialAdLoadFailCallback;
    Action m_InterstitialAdLoadSuccessCallback;
    Action m_WatchVideoSuccessCallback;
    Action m_WatchVideoFailCallback;
    Action m_CloseRewardVideoCallback;
    Action m_LoadRewardVideoFailedCallback;
};

}  // namespace game
