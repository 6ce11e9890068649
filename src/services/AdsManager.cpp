/*
 * Starts the mediation adapter, keeps a rewarded video and an interstitial on request, and passes
 * show calls on to the adapter. A closed video or a failed load of either kind starts one shared
 * cooldown; EachFrame runs it down and then asks for both kinds, skipping one that is already
 * loaded. A closed interstitial is asked for again at once.
 */
#include "services/AdsManager.h"

#include "core/EventManager.h"
#include "engine/base/Enum.h"
#include "services/RewardAdsManager.h"

namespace game {

void AdsManager::Describe(Fields<AdsManager>& fields) {
    fields("m_IronsourceMediationController", &AdsManager::m_IronsourceMediationController);
}

void AdsManager::WhenCreated() {
    // A second manager destroys its own object and stops before touching the adapter, so the first
    // keeps its state across scenes.
    if (m_Instance) {
        GetObject().Destroy();
        return;
    }
    m_Instance = this;
    GetObject().KeepAcrossScenes();
    RewardAdsManager::Instance()->Init();
    Log::Info("Use mediation platform =============== {}", engine::EnumName(m_RewardVideoAdsConfig.adsMediationType));
    StartMediation();
}

void AdsManager::StartMediation() {
    AdsMediationController& adapter = *m_IronsourceMediationController;
    for (const AdsConfig& config : {m_RewardVideoAdsConfig, m_InterstitialAdsConfig}) {
        // One of the two kinds naming ADMOB is enough to switch the adapter on.
        if (config.adsMediationType != AdsMediationType::ADMOB) continue;
        adapter.IsActive = true;
        adapter.SetActive(true);
    }
    if (!adapter.IsInited) adapter.Init();
    // The adapter is a child of this object, so its actions cannot outlive `this`.
    adapter.InitInterstitialAd([this] { OnAdClosed(); }, [this] { OnInterstitialAdFailedToLoad(); },
                               [this] { OnInterstitialAdSuccessToLoad(); });
    adapter.InitRewardVideoAd([this] { HandleRewardBasedVideoClosed(); },
                              [this] { HandleRewardBasedVideoFailedToLoad(); });
}

void AdsManager::EachFrame() {
    // Zero or less means that no request is waiting, so each cooldown fires once: 10 seconds at
    // 0.5 a frame ends on the 20th frame.
    if (m_AdsLoadingCooldown <= 0) return;
    m_AdsLoadingCooldown -= Time::Delta();
    if (m_AdsLoadingCooldown > 0) return;
    RequestRewardBasedVideo();
    RequestInterstitial();
}

void AdsManager::RequestRewardBasedVideo() {
    if (!IsRewardVideoLoaded()) GetSelectedRewardVideosMediation().RequestRewardVideoAd();
}

void AdsManager::ShowRewardVideo(Action successCallback, Action failedCallback) {
    if (!IsRewardVideoLoaded()) return;
    GetSelectedRewardVideosMediation().ShowRewardVideoAd(std::move(successCallback), std::move(failedCallback));
}

void AdsManager::HandleRewardBasedVideoClosed() {
    // The cooldown backs up the immediate request with a second try, which is skipped if the video
    // has loaded by then.
    m_AdsLoadingCooldown = m_MaxLoadingCooldown;
    RequestRewardBasedVideo();
}

void AdsManager::RequestInterstitial() {
    if (!IsInterstitialAdLoaded()) GetSelectedInterstitialMediation().RequestInterstitialAd();
}

void AdsManager::ShowInterstitial(Action callback, bool /*isIngame*/) {
    // Stored before the ad is shown, because OnAdClosed reads it.
    m_InterstitialAdsClosedCallback = std::move(callback);
    GetSelectedInterstitialMediation().ShowInterstitialAd();
}

void AdsManager::OnAdClosed() {
    RequestInterstitial();
    if (m_InterstitialAdsClosedCallback) EventManager::AddEventNextFrame(this, m_InterstitialAdsClosedCallback);
}

// Not a pure query: a refusal uses up one count. From 6, six calls return false and the seventh
// returns true.
bool AdsManager::IsGoodToShowOffer() {
    if (m_NumberShowOffer == 0) return true;
    ConsumeNumberShowOffer(1);
    return false;
}

// The floor of 0 matters to the test for exactly 0 above: 2 less 5 gives 0, not -3.
void AdsManager::ConsumeNumberShowOffer(int amount) { m_NumberShowOffer = std::max(m_NumberShowOffer - amount, 0); }

void AdsManager::ConsumeNumberShowInterstitial(int amount) {
    m_RemainingSkipInterstital = std::max(m_RemainingSkipInterstital - amount, 0);
}

}  // namespace game
