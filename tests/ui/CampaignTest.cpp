#include "match/flow/IngameManager.h"
#include "support/MenuTest.h"

namespace game {
namespace {

/// The road from level to level by real taps. The fights are declared won, so that no loot blurs the sums.
class CampaignTest : public MenuTest {
protected:
    void PlayAndWin() {
        // Without a pause, in which the hero might find loot.
        m_Game.Run("tap BtnPlay\nuntil PopupLoading 1\ngone PopupLoading\nuntil PanelIngame");
        IngameManager::Instance()->WinLevel();
        Play("until BtnNext 20; wait 2");
    }
    void LeaveBy(std::string button) {
        Play("tap " + button);
        if (IsShown("BtnSkip")) Play("tap BtnSkip");
    }
};

TEST_F(CampaignTest, FiveLevelsPayTheirGoldAndStarsAndCostTheirEnergy) {
    Play("menu; tap BtnBattle");
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        const double gold = Profile().GetGold().ToDouble();
        PlayAndWin();
        EXPECT_EQ(Profile().lv, level);
        EXPECT_EQ(Profile().GetStarByLevel(level), 1);
        EXPECT_NEAR(Profile().GetGold().ToDouble() - gold, 500 + 500 * level, 0.01);
        EXPECT_EQ(Profile().GetCurrentEnergy(), 100 - 10 * level);
        LeaveBy("BtnNext");
        if (level == 1) Play("until PanelDashboard; gone PopupLoading; tap BtnBattle");
    }
    Play("back; until PanelDashboard; expect WorldLevel Level 5/20");
}

TEST_F(CampaignTest, SpentEnergyComesBackByWaitingAndWhileTheGameIsShut) {
    Profile().ConsumeEnergy(91);
    Play("menu; tap BtnBattle; tap BtnPlay; until PopupOutOfEnergy 0; back; wait 150; expect BtnEnergy 10/100");
    PlayAndWin();
    LeaveBy("BtnHome");
    Play("until PanelDashboard; expect BtnEnergy 0/100; clock 1; restart; menu; expect BtnEnergy 24/100");
}

}  // namespace
}  // namespace game
