#pragma once

#include "core/Engine.h"
#include "services/AdsMediationController.h"

namespace game {

/// Which adapter serves a kind of ad. `ADMOB` selects the `IronSourceMediationController`.
enum class AdsMediationType { ADMOB = 0, IRON = 1 };

/// The settings of one kind of ad.
struct AdsConfig {
    double maxAdsTime = 120;
    double minAdsTime = 30;
    int remainingSkipAds = 1;
    AdsMediationType adsMediationType = AdsMediationType::ADMOB;
};

/// Keeps ads ready for the whole run: it starts the adapter, and asks again after an ad has closed or failed.
class AdsManager : public Component {
public:
    using Action = AdsMediationController::Action;

    static void Describe(Fields<AdsManager>& fields);
    static Ref<AdsManager> Instance() { return m_Instance; }

    bool IsRewardVideoLoaded() const { return GetSelectedRewardVideosMediation().IsRewardVideoLoaded(); }
    bool IsReadyToShowRewardVideo() const { return IsRewardVideoLoaded(); }
    void RequestRewardBasedVideo();
    /// Does nothing while no video is available.
    void ShowRewardVideo(Action successCallback, Action failedCallback);

    bool IsInterstitialAdLoaded() const { return GetSelectedInterstitialMediation().IsInterstitialLoaded(); }
    bool IsReadyToShowInterstitial() const { return IsInterstitialAdLoaded(); }
    void RequestInterstitial();
    void ShowInterstitial(Action callback, bool isIngame);

    void ShowBannerAds() { GetSelectedBannerAdsMediation().ShowBannerAds(); }
    void HideBannerAds() { GetSelectedBannerAdsMediation().HideBannerAds(); }

    /// Each refusal brings the next offer one step nearer.
    bool IsGoodToShowOffer();
    void ConsumeNumberShowOffer(int amount);
    void ConsumeNumberShowInterstitial(int amount);
    void SetSkipTime(int amount) { m_SkipTime = amount; }

    AdsMediationController& GetSelectedInterstitialMediation() const { return *m_IronsourceMediationController; }
    AdsMediationController& GetSelectedRewardVideosMediation() const { return *m_IronsourceMediationController; }
    AdsMediationController& GetSelectedBannerAdsMediation() const { return *m_IronsourceMediationController; }

private:
    static constexpr double m_MaxLoadingCooldown = 10;  ///< Seconds.
    static constexpr int m_MaxShowOffer = 6;

    void WhenCreated() override;
    void EachFrame() override;
    void StartMediation();

    void OnAdClosed();
    void OnInterstitialAdFailedToLoad() { m_AdsLoadingCooldown = m_MaxLoadingCooldown; }
    void OnInterstitialAdSuccessToLoad() {}
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoFailedToLoad() { m_AdsLoadingCooldown = m_MaxLoadingCooldown; }

    static inline Ref<AdsManager> m_Instance;

    Ref<AdsMediationController> m_IronsourceMediationController;
    AdsConfig m_InterstitialAdsConfig;
    AdsConfig m_RewardVideoAdsConfig;
    AdsConfig m_BannerAdsConfig;
    Action m_InterstitialAdsClosedCallback;
    double m_AdsLoadingCooldown = 0;  ///< Seconds until ads are requested again.
    int m_NumberShowOffer = m_MaxShowOffer;
    int m_RemainingSkipInterstital = 1;
    int m_SkipTime = 0;
};

}  // namespace game
