/*
 * Drives rewarded videos and interstitials through the full game with local ads. Ask requests a
 * video on behalf of m_Screen, and both of its actions write to m_Outcomes, so a test sees which
 * action ran, how often and in what order. Time is moved on by hand with RunFor, while LocalAds is
 * given another behaviour or has its events raised directly.
 */
#include "services/RewardAdsManager.h"

#include "core/EventManager.h"
#include "core/GUIManager.h"
#include "core/UICanvas.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Button.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "services/LocalAds.h"
#include "services/LocalAnalytics.h"
#include "services/VideoCard.h"
#include "support/GameTest.h"

namespace game {
namespace {

using engine::Use;
using enum WatchVideoRewardType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RewardedVideoTest : public GameTest {
protected:
    RewardedVideoTest() { Tick(2); }

    void Ask(WatchVideoRewardType type = REVIVE, const std::string& name = "paid") {
        RewardAdsManager::Instance()->ShowRewardAds(
            type, m_Screen, [this, name] { m_Outcomes.push_back(name); }, [this] { m_Outcomes.push_back("failed"); });
    }

    static std::string Events() { return Use<engine::DataFolder>().Read(LocalAnalytics::kFile); }

    Ref<Object> m_Screen = Object::Create("Screen");
    std::vector<std::string> m_Outcomes;
};

TEST_F(RewardedVideoTest, PaysOnceAfterThreeSecondsEvenInAPausedGame) {
    // Game time stands still at scale 0, so the video's three seconds have to come from unscaled
    // time.
    Time::SetScale(0);
    Ask();
    RunFor(2.9f);
    EXPECT_TRUE(VideoCard::IsShowing());
    EXPECT_THAT(m_Outcomes, IsEmpty());
    RunFor(0.2f);
    EXPECT_FALSE(VideoCard::IsShowing());
    EXPECT_THAT(Events(), HasSubstr(R"("watch_video","parameters":{"type":"REVIVE")"));

    // The events of a finished video arrive once more, and must not pay again.
    Use<LocalAds>().events({AdEventType::VideoRewarded});
    Use<LocalAds>().events({AdEventType::VideoClosed});
    Tick(2);
    EXPECT_THAT(m_Outcomes, ElementsAre("paid"));
}

TEST_F(RewardedVideoTest, ClosedEarlyPaysNothingAndTheNextVideoWorks) {
    Ask(REVIVE, "first");
    RunFor(1);
    Object::Find("CloseVideo")->GetComponent<engine::Button>()->Click();
    // Five seconds in all, well past the three after which the video would have paid had it run
    // on.
    RunFor(4);
    EXPECT_THAT(m_Outcomes, IsEmpty());

    Ask(REVIVE, "second");
    RunFor(4);
    EXPECT_THAT(m_Outcomes, ElementsAre("second"));
}

TEST_F(RewardedVideoTest, TheBackKeyClosesTheVideoAndNotThePopupBelow) {
    GUIManager::Instance()->ShowErrorNetworkVideoMessage();
    RunFor(1);
    Ask();
    PressBack();
    RunFor(4);
    EXPECT_THAT(m_Outcomes, IsEmpty());
    EXPECT_TRUE(GUIManager::Instance()->GetCurrentPopup());
}

TEST_F(RewardedVideoTest, WithoutAVideoItFailsOnceTheMessageIsConfirmed) {
    Use<LocalAds>().behaviour = LocalAds::Behaviour::HasNoVideo;
    Ask();
    RunFor(4);
    EXPECT_THAT(m_Outcomes, IsEmpty());
    // The failure action waits for this click; four seconds with the message open have not run it.
    GUIManager::Instance()->GetCurrentPopup()->GetObject().Descendant("OK")->GetComponent<engine::Button>()->Click();
    RunFor(1);
    EXPECT_THAT(m_Outcomes, ElementsAre("failed"));
}

TEST_F(RewardedVideoTest, StandsStillWhileTheApplicationIsPaused) {
    Ask();
    m_World->NotifyPaused(true);
    RunFor(4);
    EXPECT_THAT(m_Outcomes, IsEmpty());
    m_World->NotifyPaused(false);
    RunFor(4);
    EXPECT_THAT(m_Outcomes, ElementsAre("paid"));
}

TEST_F(RewardedVideoTest, TheLaterOfTwoRequestsWins) {
    Ask(REVIVE, "first");
    Ask(ADS_GEM, "second");
    // Long enough for two videos of three seconds one after the other, so a first request that was
    // merely queued would show up.
    RunFor(8);
    EXPECT_THAT(m_Outcomes, ElementsAre("second"));
    EXPECT_THAT(Events(), HasSubstr("ADS_GEM"));
}

TEST_F(RewardedVideoTest, NeverPaysAScreenThatIsGone) {
    Ask();
    m_Screen->DestroyNow();
    RunFor(4);
    EXPECT_THAT(m_Outcomes, IsEmpty());
}

TEST_F(RewardedVideoTest, AVideoThatFailsRunsNeitherActionAndIsRequestedAgain) {
    Use<LocalAds>().behaviour = LocalAds::Behaviour::FailsToShow;
    Ask();
    Use<LocalAds>().behaviour = LocalAds::Behaviour::HasNoVideo;
    // The new request is due after about ten seconds: none at 9.9, and just one by 14.9.
    RunFor(9.9f);
    EXPECT_EQ(m_Log.Count("Request rewarded video"), 0);
    RunFor(5);
    EXPECT_EQ(m_Log.Count("Request rewarded video"), 1);
    EXPECT_THAT(m_Outcomes, IsEmpty());
}

TEST_F(RewardedVideoTest, AnOfferIsDueAfterTheCooldownFromLevelEightOn) {
    RewardAdsManager& ads = *RewardAdsManager::Instance();
    EventManager::StartListening(Keys::CheckBonus, m_Screen, [this] { m_Outcomes.push_back("due"); });
    ProfileManager::MyProfile().lv = 8;
    // With a cooldown of two seconds, no offer is due at 1.9 and one is at 4.9. The notice comes
    // once, though the offer stays due.
    ads.Setup(2);
    RunFor(1.9f);
    EXPECT_FALSE(ads.IsGoodToShowReward());
    RunFor(3);
    EXPECT_TRUE(ads.IsGoodToShowReward());
    EXPECT_THAT(m_Outcomes, ElementsAre("due"));

    // The cooldown is still over, so the level alone turns the offer down.
    ProfileManager::MyProfile().lv = 7;
    EXPECT_FALSE(ads.IsGoodToShowReward());
}

TEST_F(RewardedVideoTest, AnInterstitialsActionRunsInTheFrameAfterItCloses) {
    RewardAdsManager::Instance()->ShowInterstitial([this] { m_Outcomes.push_back("closed"); });
    Tick(2);
    // Raised straight from the test, between ticks: the action must be put off, not run inside the
    // ad's callback.
    Use<LocalAds>().events({AdEventType::InterstitialClosed});
    EXPECT_THAT(m_Outcomes, IsEmpty());
    Tick(2);
    EXPECT_THAT(m_Outcomes, ElementsAre("closed"));
}

}  // namespace
}  // namespace game
