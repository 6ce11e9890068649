#pragma once

#include <initializer_list>
#include <string>

#include "engine/base/Signal.h"

namespace game {

enum class AdUnit { RewardedVideo, Interstitial };

enum class AdEventType {
    InterstitialReady,
    InterstitialLoadFailed,
    InterstitialShowSucceeded,
    InterstitialShowFailed,
    InterstitialClicked,
    InterstitialOpened,
    InterstitialClosed,
    VideoOpened,
    VideoRewarded,
    VideoClosed,
    VideoStarted,
    VideoEnded,
    VideoShowFailed,
    VideoClicked,
};

struct AdEvent {
    AdEventType type;
    int number = 0;    ///< A failure's code, or a reward's amount.
    std::string text;  ///< A failure's description, or a reward's name.
};

/// What the game needs of an ad service. A video that is shown ends in `VideoClosed`, after `VideoRewarded` if it paid.
class AdsService {
public:
    struct Options {
        std::string userId;
        bool clientSideRewards = false;
        bool tracksNetworkState = false;
    };

    virtual ~AdsService() = default;

    virtual std::string AdvertiserId() const = 0;
    virtual std::string Version() const = 0;
    /// Logs whatever would keep ads from being shown.
    virtual void ValidateIntegration() const = 0;
    /// Also asks for a new ad of each of the units.
    virtual void Init(const std::string& applicationKey, std::initializer_list<AdUnit> units) = 0;
    virtual void SetPaused(bool paused) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    Options options;
    engine::Signal<const AdEvent&> events;
};

}  // namespace game
