/*
 * Plays the ranking popup against a small prepared server reply and checks which rows it shows.
 * The fixture hands over the rankings before it restarts the game, then returns to the menu, and
 * the tests open the boards by script and count the RankRow nodes. One test feeds replies straight
 * into the open popup, another closes it while a reply may still be on its way.
 */
#include "core/GUIManager.h"
#include "core/OpenPopup.h"
#include "core/UIID.h"
#include "engine/ui/Image.h"
#include "playtest/Nodes.h"
#include "services/FlagManager.h"
#include "support/MenuTest.h"
#include "support/TemporaryFolder.h"
#include "ui/popups/ranking/RankingPopups.h"

namespace game {
namespace {

class LeaderboardTest : public MenuTest {
protected:
    LeaderboardTest() {
        // Each player leads in one score, so the top flag tells the boards apart: "se" has the
        // higher p1 and heads General, "jp" the higher p2 and heads Endless.
        m_Game.UseServer(m_Folder.Write("server.json", R"({ "saves": {}, "rankings": {
            "1": { "fid": "1", "fn": "Starry", "cc": "se", "p1": 2, "p2": 1 },
            "2": { "fid": "2", "fn": "Tireless", "cc": "jp", "p1": 1, "p2": 2 } } })"));
        Profile().lv = 18;
        Play("restart; until StartMenu");
        Profile().STID = Profile().SID = "";
        Play("menu");
    }

    static Ref<RankingPopup> Board() { return GUIManager::Instance()->GetUICanvasByID<RankingPopup>(UIID::POPUP_RANK); }
    static size_t Rows() { return playtest::FindNodes("RankRow").size(); }
    static engine::Sprite FirstFlag() {
        return playtest::FindNodes("RankRow/Flag").at(0)->GetComponent<engine::Image>()->GetSprite();
    }

    TemporaryFolder m_Folder;
};

TEST_F(LeaderboardTest, EachBoardRanksByItsOwnScoreAndShowsFlags) {
    Play("tap BtnRank; until RankRow/General 5; gone RankRow/Endless 0");
    ASSERT_TRUE(FirstFlag());
    EXPECT_EQ(FirstFlag(), FlagManager::Instance()->GetCountryFlag("se"));
    Play("back; tap BtnEndless; tap BtnLeaders; until RankRow/Endless 5; gone RankRow/General 0");
    EXPECT_EQ(FirstFlag(), FlagManager::Instance()->GetCountryFlag("jp"));
}

TEST_F(LeaderboardTest, TheRowsFollowTheLatestReplyUpToFifty) {
    Play("tap BtnRank; until RankRow 5");
    // 500 records stop at 50 rows; the replies of 3 and 0 must also take away the rows left by the
    // larger one before.
    for (const auto& [records, rows] : {std::pair{500u, 50u}, {3, 3}, {0, 0}}) {
        Board()->OnLoadRankingComplete(std::vector<RankingProfile>(records), 0);
        EXPECT_EQ(Rows(), rows);
    }
    Play("back; tap BtnRank; until RankRow 5");
    EXPECT_EQ(Rows(), 2u);
}

TEST_F(LeaderboardTest, AReplyToAClosedBoardIsDropped) {
    OpenPopup(UIID::POPUP_RANK);
    GUIManager::Instance()->HideAllUIPopup();
    // Time for the first board's reply to come in while no board is open to take it.
    Play("wait 1");
    OpenPopup(UIID::POPUP_RANK);
    EXPECT_EQ(Rows(), 0u);
    EXPECT_TRUE(playtest::IsShown("Body/Loading"));
}

}  // namespace
}  // namespace game
