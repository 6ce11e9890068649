#pragma once

#include "services/AdsService.h"

namespace game {

class VideoCard;

/// The ad service of a game that never leaves the machine: its rewarded video is the `VideoCard`, it needs no key, and
/// it has no interstitials. A service.
class LocalAds final : public AdsService, public engine::Tracked {
public:
    enum class Behaviour { Works, HasNoVideo, FailsToShow };

    std::string AdvertiserId() const override { return "none"; }
    std::string Version() const override;
    void ValidateIntegration() const override;
    void Init(const std::string& applicationKey, std::initializer_list<AdUnit> units) override;
    void SetPaused(bool paused) override;

    void LoadInterstitial() override {}
    bool IsInterstitialReady() const override { return false; }
    void ShowInterstitial() override;
    bool IsRewardedVideoAvailable() const override { return m_HasVideoUnit && behaviour != Behaviour::HasNoVideo; }
    void ShowRewardedVideo() override;

    Behaviour behaviour = Behaviour::Works;

private:
    void OnCardClosed(bool wasWatched);

    bool m_HasVideoUnit = false;
    engine::Ref<VideoCard> m_Card;
};

}  // namespace game
