#pragma once

#include <functional>

#include "core/Engine.h"
#include "services/WatchVideoRewardType.h"

namespace game {

/// The gate through which every screen offers a reward for watching a video.
class RewardAdsManager : public Component {
public:
    using Action = std::function<void()>;

    static void Describe(Fields<RewardAdsManager>& fields);
    /// Makes one when there is none.
    static Ref<RewardAdsManager> Instance();

    /// `successCallback` runs once, after the video has paid out. `failCallback` runs only when there is no video, once
    /// the player has confirmed the message that says so; a video that is closed early or breaks runs neither.
    /// Both are dropped if `screen` is destroyed first, so a screen that closes itself for good names another owner.
    void ShowRewardAds(WatchVideoRewardType watchVideoType, engine::Owner screen, Action successCallback,
                       Action failCallback = {});
    void ShowInterstitial(Action callback);

    void Init();
    void Setup(double rewardCooldownTime);
    void RefreshCooldown() { m_CurrentCooldownTime = m_RewardCooldownTime; }
    void RefreshCooldownInterstital() { m_CurrentInterstitialCooldownTime = m_InterstitialCooldownTime; }

    bool IsGoodToShowReward() const;
    bool IsGoodToShowInterstitial() const;
    bool IsRewardAdsLoaded() const;
    bool IsInterstitialLoaded() const;

    void IgnoreReward() { ++m_IgnoreRewardTime; }
    void ResetIgnoreRewardTime() { m_IgnoreRewardTime = 0; }
    int GetIgnoreRewardTime() const { return m_IgnoreRewardTime; }

private:
    static constexpr double kFirstInterstitialCooldown = 120;

    void WhenCreated() override;
    void EachFrame() override;
    void OnWatchVideoSuccess();

    static inline Ref<RewardAdsManager> m_Instance;

    double m_RewardCooldownTime = 120;        ///< Seconds.
    double m_InterstitialCooldownTime = 180;  ///< Seconds.
    int m_StartRewardLevel = 8;               ///< Campaign levels passed.
    int m_StartInterstitalLevel = 8;          ///< Campaign levels passed.

    double m_CurrentCooldownTime = 10;
    double m_CurrentInterstitialCooldownTime = kFirstInterstitialCooldown;
    int m_IgnoreRewardTime = 0;

    WatchVideoRewardType m_WatchVideoType = WatchVideoRewardType::NONE;
    engine::Owner m_WatchVideoScreen;
    Action m_WatchVideoSuccess;
};

}  // namespace game
