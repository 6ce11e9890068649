/*
 * Checks how the flag manager learns the player's country: it asks the HTTP server, stores the
 * lower-cased code in the preferences and afterwards relies on that. The three detections in the
 * test share one world, so preferences and request count carry over from one to the next.
 */
#include "services/FlagManager.h"

#include "engine/app/Platform.h"
#include "engine/app/Settings.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Prefs.h"
#include "support/WorldTest.h"

namespace game {
namespace {

class FlagManagerTest : public engine::WorldTest {
protected:
    /// Starts a country detection with the device's network up or down, and counts the requests that it sends.
    FlagManager& Detect(bool isNetworkUp, std::string reply) {
        // Network, reply and server address are set before the component is added, because its
        // detection starts from there and ends within the three ticks.
        engine::Use<engine::Device>().isNetworkUp = isNetworkUp;
        engine::Use<engine::HttpClient>().AnswerWith([this, reply](const engine::HttpRequest&) {
            ++m_Requests;
            return engine::HttpReply{.status = 200, .body = reply};
        });
        engine::Use<engine::Settings>().countryServer = "https://country.example";
        FlagManager& flags = *Make("{}")->AddComponent<FlagManager>();
        Tick(3);
        return flags;
    }

    int m_Requests = 0;
};

TEST_F(FlagManagerTest, TheCountryIsAskedForOnlyWithANetworkAndKeptOnceKnown) {
    const FlagManager& offline = Detect(false, R"({"country": "SE"})");
    EXPECT_EQ(m_Requests, 0);
    EXPECT_TRUE(offline.GetIsReady());
    EXPECT_EQ(offline.GetMyCountryCode(), "unknown");
    // The fallback is not stored, which leaves the next detection free to ask.
    EXPECT_FALSE(engine::Prefs::HasKey("countryCode"));

    const FlagManager& online = Detect(true, R"({"country": "SE"})");
    EXPECT_EQ(m_Requests, 1);
    EXPECT_EQ(online.GetMyCountryCode(), "se");
    EXPECT_EQ(engine::Prefs::GetString("countryCode", ""), "se");

    // Known, it is not asked for again.
    EXPECT_EQ(Detect(true, R"({"country": "JP"})").GetMyCountryCode(), "se");
    EXPECT_EQ(m_Requests, 1);
}

}  // namespace
}  // namespace game
