/*
 * Runs two countdowns, one for offering rewarded videos and one for interstitials, and passes
 * shows on to AdsManager. The IsGood methods weigh the countdowns and the player's level; the Show
 * methods do not, so callers have to ask first. One rewarded request is held at a time, and a new
 * one replaces it.
 */
#include "services/RewardAdsManager.h"

#include "core/EventManager.h"
#include "core/GUIManager.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "services/AdsManager.h"
#include "services/AnalysticManager.h"

namespace game {

void RewardAdsManager::Describe(Fields<RewardAdsManager>& fields) {
    fields("m_RewardCooldownTime", &RewardAdsManager::m_RewardCooldownTime);
    fields("m_InterstitialCooldownTime", &RewardAdsManager::m_InterstitialCooldownTime);
    fields("m_StartRewardLevel", &RewardAdsManager::m_StartRewardLevel);
    fields("m_StartInterstitalLevel", &RewardAdsManager::m_StartInterstitalLevel);
}

Ref<RewardAdsManager> RewardAdsManager::Instance() {
    // Relies on WhenCreated having set m_Instance by the time AddComponent returns.
    if (!m_Instance) Object::Create("RewardAdsManager")->AddComponent<RewardAdsManager>();
    return m_Instance;
}

void RewardAdsManager::WhenCreated() {
    m_Instance = this;
    GetObject().KeepAcrossScenes();
}

void RewardAdsManager::Init() {
    ResetIgnoreRewardTime();
    RefreshCooldown();
    // The first interstitial may come after 120 seconds; later waits use
    // m_InterstitialCooldownTime.
    m_CurrentInterstitialCooldownTime = kFirstInterstitialCooldown;
}

void RewardAdsManager::Setup(double rewardCooldownTime) {
    m_RewardCooldownTime = rewardCooldownTime;
    RefreshCooldown();
    ResetIgnoreRewardTime();
}

void RewardAdsManager::EachFrame() {
    if (m_CurrentCooldownTime > 0) {
        m_CurrentCooldownTime -= Time::Delta();
        // Sent once per countdown, in the frame that reaches zero: 0.01 left minus a frame of
        // 0.016 gives -0.006, and the next frame skips the block. A cooldown set to 0 never enters
        // it and sends no event.
        if (m_CurrentCooldownTime <= 0) EventManager::TriggerEvent(Keys::CheckBonus);
    }
    if (m_CurrentInterstitialCooldownTime > 0) m_CurrentInterstitialCooldownTime -= Time::Delta();
}

void RewardAdsManager::ShowRewardAds(WatchVideoRewardType watchVideoType, engine::Owner screen, Action successCallback,
                                     Action failCallback) {
    Log::Info("ShowRewardAds");
    m_WatchVideoType = watchVideoType;
    m_WatchVideoScreen = screen;
    m_WatchVideoSuccess = std::move(successCallback);

    if (IsRewardAdsLoaded()) {
        AdsManager::Instance()->ShowRewardVideo([self = Ref(this)] { self->OnWatchVideoSuccess(); }, nullptr);
    } else {
        GUIManager::Instance()->ShowErrorNetworkVideoMessage([screen, fail = std::move(failCallback)] {
            // The player confirms the message later, when the screen may be gone.
            if (screen && fail) fail();
        });
    }
    ResetIgnoreRewardTime();
    // Restarted even when there was no video, so IsGoodToShowInterstitial refuses for a full
    // cooldown after any reward request.
    RefreshCooldownInterstital();
}

void RewardAdsManager::OnWatchVideoSuccess() {
    if (!m_WatchVideoSuccess || !m_WatchVideoScreen) return;
    // Copies: the action may ask for another video.
    const Action success = m_WatchVideoSuccess;
    const WatchVideoRewardType type = m_WatchVideoType;
    success();
    AnalysticManager::Instance()->LogWatchVideo(type);
}

void RewardAdsManager::ShowInterstitial(Action callback) {
    AdsManager::Instance()->ShowInterstitial(std::move(callback), false);
    RefreshCooldownInterstital();
}

bool RewardAdsManager::IsGoodToShowReward() const {
    // Whether a video is loaded is not part of this answer; ShowRewardAds tells the player when
    // there is none.
    return m_CurrentCooldownTime <= 0 && ProfileManager::MyProfile().lv >= m_StartRewardLevel;
}

bool RewardAdsManager::IsGoodToShowInterstitial() const {
    const PlayerProfile& profile = ProfileManager::MyProfile();
    // Removed ads stop interstitials only; IsGoodToShowReward does not ask about them.
    if (profile.IsRemoveAds() || m_CurrentInterstitialCooldownTime > 0) return false;
    return profile.lv >= m_StartInterstitalLevel && IsInterstitialLoaded();
}

bool RewardAdsManager::IsRewardAdsLoaded() const {
    // A missing AdsManager counts as nothing loaded, which also keeps ShowRewardAds from calling
    // through null.
    return AdsManager::Instance() && AdsManager::Instance()->IsRewardVideoLoaded();
}

bool RewardAdsManager::IsInterstitialLoaded() const {
    return AdsManager::Instance() && AdsManager::Instance()->IsInterstitialAdLoaded();
}

}  // namespace game
