/*
 * Drives interstitials and rewarded videos through the ad service and translates its events into
 * the actions callers supplied. Every event arrives at `OnAdEvent`. For a video,
 * `m_IsWatchSuccess` records whether it was earned, and the success action is queued for the next
 * frame and removed in one step, so each showing pays at most once.
 */
#include "services/IronSourceMediationController.h"

#include "core/EventManager.h"
#include "engine/app/Platform.h"
#include "engine/base/Enum.h"
#include "engine/scene/World.h"
#include "services/LocalAds.h"

namespace game {
namespace {

/// A phone pays a video the moment it is rewarded; any other machine when it closes.
#if defined(__ANDROID__) || defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
constexpr bool kIsPhone = true;
#else
constexpr bool kIsPhone = false;
#endif

AdsService& Service() { return engine::Use<LocalAds>(); }

// Actions are optional, and calling an empty `std::function` would throw.
void RunIfSet(const AdsMediationController::Action& action) {
    if (action) action();
}

}  // namespace

void IronSourceMediationController::Describe(Fields<IronSourceMediationController>& fields) {
    fields("Android_Key", &IronSourceMediationController::Android_Key);
    fields("IOS_Key", &IronSourceMediationController::IOS_Key);
}

void IronSourceMediationController::WhenStarted() {
    AdsService& service = Service();
    m_ApplicationKey = Android_Key;
    service.options.clientSideRewards = true;
    Log::Info("Advertiser id: {}", service.AdvertiserId());
    service.ValidateIntegration();
    Log::Info("Ad service version: {}", service.Version());
    service.options.userId = engine::Platform::DeviceId();
    service.Init(m_ApplicationKey, {AdUnit::RewardedVideo, AdUnit::Interstitial});
    // Listening starts before the first interstitial is requested, so that the outcome of that
    // load can reach `OnAdEvent`.
    service.events.Add(this, [this](const AdEvent& event) { OnAdEvent(event); });
    RequestInterstitialAd();
}

void IronSourceMediationController::WhenAppPaused(bool paused) { Service().SetPaused(paused); }

void IronSourceMediationController::InitInterstitialAd(Action adClosedCallback, Action adLoadFailedCallback,
                                                       Action adLoadSuccessCallback) {
    AdsMediationController::InitInterstitialAd(std::move(adClosedCallback), std::move(adLoadFailedCallback),
                                               std::move(adLoadSuccessCallback));
    Log::Info("Init interstitial");
    Service().LoadInterstitial();
}

void IronSourceMediationController::ShowInterstitialAd() { Service().ShowInterstitial(); }
void IronSourceMediationController::RequestInterstitialAd() { Service().LoadInterstitial(); }
bool IronSourceMediationController::IsInterstitialLoaded() const { return Service().IsInterstitialReady(); }

void IronSourceMediationController::InitRewardVideoAd(Action videoClosed, Action videoLoadFailed) {
    // Only hands the actions to the base class; no video is requested here.
    AdsMediationController::InitRewardVideoAd(std::move(videoClosed), std::move(videoLoadFailed));
    Log::Info("Init rewarded video");
}

void IronSourceMediationController::RequestRewardVideoAd() {
    Log::Info("Request rewarded video");
    // Names the video unit alone. `LocalAds` adds units to those it has, so this takes nothing
    // away from the earlier call.
    Service().Init(m_ApplicationKey, {AdUnit::RewardedVideo});
    Service().options.tracksNetworkState = true;
}

void IronSourceMediationController::ShowRewardVideoAd(Action successCallback, Action failedCallback) {
    AdsMediationController::ShowRewardVideoAd(std::move(successCallback), std::move(failedCallback));
    Log::Info("Add Reward Ads Callback");
    Log::Info("Show Video 1");
    // The actions and this reset must come before the show, because `LocalAds` raises events from
    // inside `ShowRewardedVideo`. A flag left over from the last video would let one closed early
    // pay out.
    m_IsWatchSuccess = false;
    Service().ShowRewardedVideo();
    Log::Info("Show Video 2");
}

bool IronSourceMediationController::IsRewardVideoLoaded() const { return Service().IsRewardedVideoAvailable(); }

void IronSourceMediationController::OnAdEvent(const AdEvent& event) {
    // Number and text are logged only when there is text: a reward of 1 with the text "reward"
    // adds ": 1 reward".
    const std::string details = event.text.empty() ? "" : fmt::format(": {} {}", event.number, event.text);
    Log::Info("Ad event {}{}", engine::EnumName(event.type), details);

    switch (event.type) {
        case AdEventType::InterstitialLoadFailed: RunIfSet(m_InterstitialAdLoadFailCallback); break;
        case AdEventType::InterstitialShowSucceeded: RunIfSet(m_InterstitialAdLoadSuccessCallback); break;
        case AdEventType::InterstitialClosed: RunIfSet(m_InterstitialAdCloseCallback); break;
        case AdEventType::VideoRewarded: OnVideoRewarded(); break;
        // Playing to the end counts as earned even without a reward event, but the payment then
        // waits for the close.
        case AdEventType::VideoEnded: m_IsWatchSuccess = true; break;
        case AdEventType::VideoClosed: OnVideoClosed(); break;
        case AdEventType::VideoShowFailed: RunIfSet(m_LoadRewardVideoFailedCallback); break;
        default: break;
    }
}

void IronSourceMediationController::OnVideoRewarded() {
    m_IsWatchSuccess = true;
    // Off a phone the action stays in place here, and `OnVideoClosed` pays it.
    if (kIsPhone && m_WatchVideoSuccessCallback) {
        Log::Info("Watch video Success Callback!");
        QueueSuccess();
    }
}

void IronSourceMediationController::OnVideoClosed() {
    // On a phone that has already paid, the action is gone and the other branch runs. Elsewhere a
    // video that ended or was rewarded is paid here, and one closed early is not.
    if (m_WatchVideoSuccessCallback && m_IsWatchSuccess) {
        Log::Info("Do Callback Success");
        QueueSuccess();
    } else {
        Log::Info("Don't have any callback");
    }
    // Runs at once, whether or not the video was earned, and so ahead of a success action queued
    // just above, which waits for the next frame.
    RunIfSet(m_CloseRewardVideoCallback);
}

void IronSourceMediationController::QueueSuccess() {
    // Taking the action away is what keeps a repeated event from paying twice.
    EventManager::AddEventNextFrame(this, std::exchange(m_WatchVideoSuccessCallback, nullptr));
}

}  // namespace game
