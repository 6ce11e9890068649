#include <gmock/gmock.h>
#include <httplib.h>

#include "core/GameModes.h"
#include "engine/app/Settings.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Prefs.h"
#include "server/StandIn.h"
#include "services/FlagManager.h"
#include "services/ServerWire.h"
#include "services/SynchronizeManager.h"
#include "support/MenuTest.h"
#include "support/TemporaryFolder.h"

namespace game {
namespace {

using namespace PelmarClient;
using namespace std::string_literals;
using engine::Json;

// The bytes are MessagePack: \x83 opens a map of three entries, \xa4 a string of four bytes, \xca
// a 32-bit float, and \xc3 is true. In the last request \xde\0\x1b opens a map of 27 entries, \xff
// is -1, and \xce\x02\x62\xbb\xc6 is 40025030. Literals are split where a following letter or
// digit would be read as part of the hex escape, and the s suffix keeps the zero bytes, which
// would otherwise end the string.
TEST(ServerWireTest, TheFourRequestsAreTheProtocolsBytes) {
    EXPECT_EQ(EncodeRequest(PushPlayerProfileRequest<UserDataObject>{.data = {"7", "{}"}}),
              "\x83\xa4"
              "type\x11\xa4"
              "data\x83\xa2id\xa1"
              "7\xa4"
              "data\xa2{}\xa8playTime\xca\0\0\0\0\xaa"
              "deviceType\x01"s);
    EXPECT_EQ(EncodeRequest(FetchPlayerProfileRequest{.id = "7"}),
              "\x83\xa4type\x12\xaa"
              "deviceType\x01\xa2id\xa1"
              "7");
    EXPECT_EQ(
        EncodeRequest(PullRankingProfileRequest{.id = "7", .size = 50, .cc = "de", .field = "p2", .global = true}),
        "\x86\xa4type\x14\xa2id\xa1"
        "7\xa4size\x32\xa2"
        "cc\xa2"
        "de\xa5"
        "field\xa2p2\xa6global\xc3");
    EXPECT_EQ(EncodeRequest(PushRankingProfileRequest<RankingProfile>{.data = {.cu = {{1, 2}}, .p1 = 40025030}}),
              "\x82\xa4type\x13\xa4"
              "data\xde\0\x1b\xa3"
              "fid\xa2-1\xa2"
              "fn\xa0\xa2"
              "cc\xa0\xa2st\0\xa3vip\0\xa2lv\0\xa2sc\0\xa2"
              "ek\0\xa2"
              "bk\0\xa4ucpd\x90\xa3"
              "eqi\x90\xa2pc\0\xa3spc\0\xa2"
              "cu\x91\x82\xa2id\x01\xa2lv\x02\xa3"
              "cce\xff\xa4hres\0\xa4nres\0"
              "\xa2p1\xce\x02\x62\xbb\xc6\xa2p2\0\xa2p3\0\xa2p4\0\xa2p5\0\xa2p6\0\xa2p7\0\xa2p8\0\xa2p9\0\xa3p10\0"s);
}

/// The real game and client against the stand-in server.
class CloudSaveTest : public MenuTest {
protected:
    void SetUp() override {
        m_Game.NextStart().app.localServer = m_Server.Address();
        Play("restart; until StartMenu");
    }
    // Its quit saves, and would make the devices' folders anew once the folder that holds them is gone.
    void TearDown() override { m_Game.Quit(); }
    // A device is nothing but its data folder. The quit comes first, so that the old game saves
    // into the old folder.
    void MoveToAnotherDevice(std::string name) {
        m_Game.Quit();
        m_Game.NextStart().app.dataDirectory = m_Folder.Path() + "/" + name;
        Play("until StartMenu");
    }
    static void PassLevels(int count) {
        for (int level = 1; level <= count; ++level) Profile().WinLevelByWorld(level);
    }
    // Signs out first, so that the sign-in is made anew even for a player who is signed in, and
    // then gives the server's answer time to arrive.
    void SignIn() {
        ProfileManager::Instance()->LogoutFB();
        ProfileManager::Instance()->LoginFB({});
        Play("wait 2; until StartMenu");
    }

    // The folder is declared first because the server's file lies in it: it is made before the
    // server and removed after it.
    TemporaryFolder m_Folder;
    server::StandIn m_Server{m_Folder.Path() + "/server.json"};
};

// The new device has passed no level and the copy has seven, so the copy wins and the replaced
// profile is kept in Prefs. The third device shows that the second did not push its empty profile
// over the copy before fetching it.
TEST_F(CloudSaveTest, AFreshDeviceTakesTheAdvancedCopyAndNeverOverwritesIt) {
    PassLevels(7);
    SignIn();
    EXPECT_EQ(Profile().fbnm, "Local Player");

    for (const char* device : {"second", "third"}) {
        MoveToAnotherDevice(device);
        ASSERT_EQ(Profile().lv, 0);
        SignIn();
        EXPECT_EQ(Profile().lv, 7);
        EXPECT_EQ(Profile().plrRank, "1");
        EXPECT_EQ(PlayerProfile::FromJsonString(engine::Prefs::GetString("SuperFetch.replaced"))->lv, 0);
    }
    Play("tap; until MainMenu; restart; until StartMenu");
    EXPECT_EQ(Profile().lv, 7);
}

// Both devices have passed three levels, so only the stars decide: one per level at NORMAL gives
// 3, three per level with CRAZY gives 9. Signing in once more meets an equal copy, which must not
// replace anything.
TEST_F(CloudSaveTest, ACopyWithAsManyLevelsAndMoreStarsIsTaken) {
    const auto passWith = [](LevelDifficulty difficulty) {
        PassLevels(3);
        for (int level = 1; level <= 3; ++level) {
            Profile().IncreaseStarByLevel(level, LevelDifficulty::NORMAL);
            Profile().IncreaseStarByLevel(level, difficulty);
        }
        Profile().SaveDataToLocal(false);
    };
    passWith(LevelDifficulty::CRAZY);
    SignIn();

    MoveToAnotherDevice("second");
    passWith(LevelDifficulty::NORMAL);
    ASSERT_EQ(Profile().GetTotalStars(), 3);
    SignIn();
    EXPECT_EQ(Profile().GetTotalStars(), 9);
    EXPECT_TRUE(engine::Prefs::HasKey("SuperFetch.replaced"));

    // The copy is no further on than the profile that it has become.
    engine::Prefs::DeleteKey("SuperFetch.replaced");
    SignIn();
    EXPECT_FALSE(engine::Prefs::HasKey("SuperFetch.replaced"));
}

TEST_F(CloudSaveTest, NothingOfASignedOutPlayerIsSent) {
    PassLevels(1);
    SignIn();
    ProfileManager::Instance()->LogoutFB();
    m_Game.Allow("");
    std::vector<std::string> sent;
    engine::Use<engine::HttpClient>().AnswerWith([&](const engine::HttpRequest& request) {
        // A request without a body is kept by its address, so an id in the query would be found as
        // well.
        sent.push_back(request.body.value_or(request.url));
        return engine::HttpReply{};
    });

    Play("menu; wait 1");
    SynchronizeManager::Instance()->PushRanking();
    SynchronizeManager::Instance()->PushPlayerProfile({});
    SynchronizeManager::Instance()->FetchRankingProfile({}, "de", true, RankType::GENERAL);
    Play("wait 1");
    ASSERT_EQ(sent.size(), 1u) << "the leaderboard, asked for without the player";
    const auto& account = engine::Use<engine::Settings>().account;
    EXPECT_EQ(sent[0].find(account.id), std::string::npos);
    EXPECT_EQ(sent[0].find(account.firstName), std::string::npos);
    EXPECT_EQ(Profile().fbid, account.id) << "the id stays for the next sign-in";
}

TEST_F(CloudSaveTest, TheSignInOutlastsARestartUntilTheSignOut) {
    PassLevels(1);
    SignIn();
    const std::string id = engine::Use<engine::Settings>().account.id;
    // What the dashboard sends at its start, after a restart.
    const auto sentAfterARestart = [&] {
        Play("restart; until StartMenu");
        m_Game.Allow("");
        std::vector<std::string> sent;
        engine::Use<engine::HttpClient>().AnswerWith([&](const engine::HttpRequest& request) {
            sent.push_back(request.body.value_or(request.url));
            return engine::HttpReply{};
        });
        Play("menu; wait 1");
        return sent;
    };

    // The second round starts from what the restarted game itself has saved, and no longer from
    // the state that the sign-in left.
    for (int restart = 0; restart < 2; ++restart) {
        const auto sent = sentAfterARestart();
        EXPECT_TRUE(ProfileManager::Instance()->IsFacebookLogin());
        ASSERT_EQ(sent.size(), 1u) << "the leaderboard record";
        EXPECT_NE(sent[0].find(id), std::string::npos);
    }
    ProfileManager::Instance()->LogoutFB();
    EXPECT_EQ(sentAfterARestart(), std::vector<std::string>{});
    EXPECT_FALSE(ProfileManager::Instance()->IsFacebookLogin());
    EXPECT_EQ(Profile().fbid, id);
}

// The two servers share nothing but the file, so level 7 on the second device shows that one reads
// what the other has written.
TEST_F(CloudSaveTest, TwoGamesAtOnceShareTheCopyThroughTheirOwnStandIns) {
    const server::StandIn other(m_Folder.Path() + "/server.json");
    PassLevels(7);
    SignIn();
    m_Game.NextStart().app.localServer = other.Address();
    MoveToAnotherDevice("second");
    SignIn();
    EXPECT_EQ(Profile().lv, 7);
}

TEST_F(CloudSaveTest, TheLeaderboardBringsScoresFlagsAndPictures) {
    PassLevels(3);
    SignIn();
    std::vector<RankingProfile> records;
    SynchronizeManager::Instance()->FetchRankingProfile([&](const auto& found, int) { records = found; }, "de", true,
                                                        RankType::ENDLESS);
    engine::Sprite picture;
    // The dots, slash and question mark in the id would change the path and query of the request
    // if they went into it unescaped.
    ProfileManager::Instance()->GetProfilePictureById("../a?b",
                                                      [&](std::string, engine::Sprite found) { picture = found; });
    Play("wait 1");

    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].p1, Profile().GetTotalStars() * 1'000'000 + 3000);
    EXPECT_EQ(records[0].p2, 1001);
    EXPECT_TRUE(FlagManager::Instance()->GetCountryFlag(records[0].cc));
    EXPECT_TRUE(picture);
}

// A fresh device must not mistake a failed fetch for a player without a copy, or its empty profile
// would replace the advanced one. Exactly one request per sign-in means that no push followed the
// fetch. The player's id must not appear in the log, though an error must.
TEST_F(CloudSaveTest, ABadReplyChangesNothingAndLetsNothingBePushed) {
    const auto packed = [](const Json& json) {
        std::string bytes;
        Json::to_msgpack(json, bytes);
        return bytes;
    };
    PassLevels(9);
    const std::string advanced = Profile().ToJsonString();
    const std::string good = packed({{"data", {{"data", advanced}}}, {"status", 0}});
    // Most rows spoil a reply that would otherwise bring level 9. The "deep" one nests 100,000
    // arrays, which would exhaust the stack of a parser that recurses without a limit, and the
    // "huge" one is 100 MiB of zeros.
    const std::pair<const char*, engine::HttpReply> replies[] = {
        {"unreachable", {}},
        {"status 500", {.status = 500, .body = good}},
        {"empty", {.status = 200}},
        {"cut short", {.status = 200, .body = good.substr(0, good.size() / 2)}},
        {"refused", {.status = 200, .body = packed({{"data", {{"data", advanced}}}, {"status", 3}})}},
        {"wrong types", {.status = 200, .body = packed({{"data", 5}, {"status", "0"}})}},
        {"no profile", {.status = 200, .body = packed({{"data", {{"data", "{\"lv\": [9"}}}, {"status", 0}})}},
        {"deep", {.status = 200, .body = std::string(100'000, '\x91')}},
        {"wide", {.status = 200, .body = packed({{"status", 0}, {"more", std::vector<int>(100'000)}})}},
        {"huge", {.status = 200, .body = std::string(100 << 20, '\0')}},
    };
    MoveToAnotherDevice("fresh");
    m_Game.Allow("");
    for (const auto& [name, reply] : replies) {
        SCOPED_TRACE(name);
        int requests = 0;
        engine::Use<engine::HttpClient>().AnswerWith([&](const engine::HttpRequest&) { return ++requests, reply; });
        engine::LogCapture log;
        SignIn();
        EXPECT_EQ(requests, 1);
        EXPECT_EQ(Profile().lv, 0);
        EXPECT_FALSE(engine::Prefs::HasKey("SuperFetch.replaced"));
        EXPECT_EQ(log.Count(Profile().fbid), 0);
        EXPECT_THAT(log.TakeErrors(), testing::Not(testing::IsEmpty()));
    }
}

// Nothing ever answers at this port, so only a time limit can end the request. More than ten
// frames must pass meanwhile, which a blocking send would prevent, and the callback is not called.
TEST_F(CloudSaveTest, AStalledServerIsGivenUpWhileTheGameTicksOn) {
    httplib::Server deaf;  // It has a port, but never listens.
    engine::Use<engine::Settings>().gameServer = fmt::format("http://127.0.0.1:{}", deaf.bind_to_any_port("127.0.0.1"));
    m_Game.Allow("");
    engine::LogCapture log;
    bool wasAnswered = false;
    Object::Create("Client")->AddComponent<ServerConnector>()->Request([&](const auto&) { wasAnswered = true; },
                                                                       FetchPlayerProfileRequest{});

    const auto firstFrame = Time::Frame();
    EXPECT_TRUE(m_Game.WaitUntil([&] { return log.Count("Error While Sending: ") > 0; }, 8));
    EXPECT_GT(Time::Frame(), firstFrame + 10);
    EXPECT_FALSE(wasAnswered);
}

TEST_F(CloudSaveTest, ABrokenPictureIsNoPicture) {
    engine::Use<engine::HttpClient>().AnswerWith(
        [](const engine::HttpRequest&) { return engine::HttpReply{.status = 200, .body = "\x89PNG\r\n\x1a\n cut"}; });
    // The optional tells a callback that never came from one that came with an empty id, which is
    // what a broken picture gives.
    std::optional<std::string> owner;
    ProfileManager::Instance()->GetProfilePictureById("7", [&](std::string id, engine::Sprite) { owner = id; });
    Play("wait 0.1");
    EXPECT_EQ(owner, "");
}

// Plain HTTP is allowed to this machine only. The last two addresses merely look local: in one the
// loopback digits begin a longer host name, in the other they stand before the @, where a URL has
// its user name, and the host comes after it.
TEST_F(CloudSaveTest, TheUserIdNeverTravelsInTheClear) {
    m_Game.Allow("must be HTTPS");
    for (const auto& [address, isSent] : {std::pair{"https://example.org", true},
                                          {"http://localhost:80", true},
                                          {"http://example.org", false},
                                          {"http://127.0.0.1.example.org", false},
                                          {"http://127.0.0.1:80@example.org", false}}) {
        engine::Use<engine::Settings>().gameServer = address;
        bool wasSent = false;
        engine::Use<engine::HttpClient>().AnswerWith(
            [&](const engine::HttpRequest&) { return wasSent = true, engine::HttpReply{.status = 200}; });
        Object::Create("Client")->AddComponent<ServerConnector>()->Request({}, PullRankingProfileRequest{});
        Play("wait 0.1");
        EXPECT_EQ(wasSent, isSent) << address;
    }
}

}  // namespace
}  // namespace game
