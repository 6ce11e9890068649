/*
 * Runs the Firebase manager in a test world where settings supply the remote values,
 * LocalRemoteConfig decides how the fetch and the dependency check end, and a file in the data
 * folder receives the events. These are prepared before the manager is launched, and a second of
 * running then lets start-up and fetch finish. The results are read back as config values, file
 * text, log lines or the number of update notices.
 */
#include "core/EventManager.h"
#include "engine/app/Settings.h"
#include "engine/storage/DataFolder.h"
#include "services/FirebaseManager.h"
#include "services/LocalAnalytics.h"
#include "services/LocalRemoteConfig.h"
#include "support/TemporaryFolder.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using engine::Use;

class FirebaseTest : public engine::WorldTest {
protected:
    FirebaseTest() {
        const auto bus = Object::Create("Bus")->AddComponent<EventManager>();
        EventManager::StartListening(Keys::UpdateRemoteConfigs, bus, [this] { ++m_Updates; });
        Use<engine::Settings>().remoteConfig = {{"difficulty_point", 150}, {"level_length", 1}};
    }

    static void Launch() { Object::Create("Firebase")->AddComponent<FirebaseManager>(); }
    static double Value(std::string_view key) { return FirebaseManager::Instance()->GetConfigValue(key); }
    static void Send(std::string_view name) { FirebaseManager::Instance()->LogAnalyticsEvent(name, "value", 0.5); }
    static std::string Events() { return Use<engine::DataFolder>().Read(LocalAnalytics::kFile); }

    int m_Updates = 0;
};

TEST_F(FirebaseTest, DefaultsHoldUntilTheOneFetchIsActivated) {
    Launch();
    EXPECT_EQ(Value("difficulty_point"), 100);
    EXPECT_EQ(Value("unknown"), 0);
    RunFor(1);
    EXPECT_EQ(Value("difficulty_point"), 150);
    // The settings hold no such key, so the default outlives the activation.
    EXPECT_EQ(Value("interstitial_time"), 240);
    EXPECT_EQ(m_Updates, 1);
}

TEST_F(FirebaseTest, AFetchThatDoesNotSucceedChangesNothing) {
    for (const auto& [status, line] : {std::pair{LastFetchStatus::Error, "Fetch failed for unknown reason"},
                                       {LastFetchStatus::Throttled, "Fetch throttled until "},
                                       {LastFetchStatus::Pending, "Latest Fetch call still pending."}}) {
        Use<LocalRemoteConfig>().fetchResult = status;
        Launch();
        RunFor(1);
        EXPECT_EQ(m_Log.Count(line), 1);
        // The settings offer 1 for this key, so 0 shows that the fetch was not applied.
        EXPECT_EQ(Value("level_length"), 0);
    }
    EXPECT_EQ(m_Updates, 0);
}

TEST_F(FirebaseTest, IgnoresADifficultyThatWouldLeaveEnemiesNoHealth) {
    // Besides zero and a negative, the list has a positive fraction below 1, a finite number far
    // too large for an integer, infinity and NaN; each must leave the default of 100.
    for (const double bad : {0.0, -5.0, 0.5, 1e300, double{INFINITY}, double{NAN}}) {
        Use<engine::Settings>().remoteConfig = {{"difficulty_point2", bad}};
        Launch();
        RunFor(1);
        EXPECT_EQ(Value("difficulty_point2"), 100) << bad;
    }
}

TEST_F(FirebaseTest, AFailedStartUpCheckLeavesEverythingOff) {
    Use<LocalRemoteConfig>().dependencies = DependencyStatus::UnavailableOther;
    Launch();
    RunFor(1);
    Send("lost");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("UnavailableOther")));
    EXPECT_EQ(Value("difficulty_point"), 100);
    EXPECT_EQ(Events(), "");
    EXPECT_EQ(m_Updates, 0);
}

TEST_F(FirebaseTest, EventsAreDroppedUntilReadyAndTheirFileStaysBounded) {
    const TemporaryFolder folder;
    Use<engine::DataFolder>().Open(folder.Path());
    Launch();
    Send("early");
    RunFor(1);
    EXPECT_EQ(Events(), "");

    // Over 4,000 bytes each, the 400 events come to more than 1.6 million. The bound is checked
    // after every one, not just at the end.
    const std::string padding(4000, 'x');
    for (int i = 0; i < 400; ++i) {
        Send(padding + std::to_string(i));
        ASSERT_LE(Use<engine::DataFolder>().Size(LocalAnalytics::kFile), LocalAnalytics::kMaxBytes);
    }
    const std::string events = Events();
    // Old events must go whole: the file still starts at the beginning of a record, and the
    // newest, number 399, is in it.
    EXPECT_TRUE(events.starts_with(R"({"event":"xx)"));
    EXPECT_NE(events.find(R"(x399","parameters":{"value":0.5})"), events.npos);
}

TEST_F(FirebaseTest, AnEventThatCannotBeWrittenIsOnlyLogged) {
    const TemporaryFolder folder;
    Use<engine::DataFolder>().Open(folder.Path() + "/missing");
    Launch();
    RunFor(1);
    Send("event");
    EXPECT_EQ(m_Log.Count("EX "), 1);
}

}  // namespace
}  // namespace game
