/*
 * Stands in for an ad network by showing a card from a template as the rewarded video and raising
 * the matching events. Interstitials always report failure.
 */
#include "services/LocalAds.h"

#include "engine/app/Platform.h"
#include "services/VideoCard.h"

namespace game {
namespace {

using enum AdEventType;

constexpr char kCardTemplate[] = "UI/VideoCard";
constexpr int kNothingToShow = 1;

}  // namespace

std::string LocalAds::Version() const { return engine::Platform::Version(); }

void LocalAds::ValidateIntegration() const {
    if (!engine::Templates::Exists(kCardTemplate)) Log::Error("The template {} is missing", kCardTemplate);
}

void LocalAds::Init(const std::string&, std::initializer_list<AdUnit> units) {
    // Units accumulate, so a later call without the video unit does not withdraw it.
    m_HasVideoUnit |= std::ranges::count(units, AdUnit::RewardedVideo) > 0;
}

void LocalAds::SetPaused(bool paused) {
    if (m_Card) m_Card->SetPaused(paused);
}

void LocalAds::ShowInterstitial() { events({InterstitialShowFailed, kNothingToShow, "There is no interstitial"}); }

void LocalAds::ShowRewardedVideo() {
    // While a card is held, another request is ignored and raises no event.
    if (m_Card) return;
    const Template card = engine::Templates::Load(kCardTemplate);
    if (!card || behaviour != Behaviour::Works) {
        events({VideoShowFailed, kNothingToShow, "The video could not be shown"});
        return;
    }
    m_Card = engine::Instantiate(card)->GetComponent<VideoCard>();
    m_Card->closed.Add(this, [this](bool wasWatched) { OnCardClosed(wasWatched); });
    events({VideoOpened});
    events({VideoStarted});
}

void LocalAds::OnCardClosed(bool wasWatched) {
    // The order matters to listeners that pay on closing: the end and the reward must be known
    // before `VideoClosed`. An unwatched card raises only the latter.
    if (wasWatched) {
        events({VideoEnded});
        events({VideoRewarded, 1, "reward"});
    }
    events({VideoClosed});
}

}  // namespace game
