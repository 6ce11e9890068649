/*
 * Wins campaign matches from the menus and checks what each one adds to the profile and takes from
 * it. PlayAndWin starts on the level screen and stops at the result screen, where gold, stars and
 * energy are read before LeaveBy goes on.
 */
#include "config/ItemPackage.h"
#include "core/GameTypes.h"
#include "match/flow/IngameManager.h"
#include "playtest/Autopilot.h"
#include "support/MenuTest.h"

namespace game {
namespace {

/// The road from level to level by real taps, with a new player's equipment and the autopilot at the stick.
class CampaignTest : public MenuTest {
protected:
    void PlayAndWin() {
        Play("tap BtnPlay; until PopupLoading 0; gone PopupLoading; until PanelIngame");
        ASSERT_EQ(playtest::Autopilot::Play(m_Game, 400), playtest::Autopilot::Outcome::won);
        Play("until BtnNext 20; wait 2");
    }
    static double LootedGold() {
        double gold = 0;
        for (const auto& loot : IngameManager::Instance()->GetInstageRewards()) {
            if (loot->it == ItemType::GOLD) gold += loot->GetAmount();
        }
        return gold;
    }
    void LeaveBy(std::string button) {
        Play("tap " + button);
        if (IsShown("BtnSkip")) Play("tap BtnSkip");
    }
};

TEST_F(CampaignTest, FiveLevelsPayTheirGoldAndStarsAndCostTheirEnergy) {
    Play("menu; tap BtnBattle");
    const double start = Time::Now();
    for (int level = 1; level <= 5; ++level) {
        // For level 3, won 320 seconds after the start, two refills of 150 seconds have come in,
        // so the energy must be 100 - 30 + 2 = 72.
        SCOPED_TRACE(level);
        const double gold = Profile().GetGold().ToDouble();
        ASSERT_NO_FATAL_FAILURE(PlayAndWin());
        EXPECT_EQ(Profile().lv, level);
        // The fixed pay taken off here is 1000 gold for level 1 and 3000 for level 5.
        EXPECT_EQ(Profile().GetStarByLevel(level), 1);
        // The match's tally drops the fraction of each coin.
        const double loot = Profile().GetGold().ToDouble() - gold - (500 + 500 * level);
        EXPECT_GE(loot, LootedGold());
        EXPECT_LT(loot, LootedGold() * 1.2);
        const int refilled = static_cast<int>((Time::Now() - start) / 150);
        EXPECT_EQ(Profile().GetCurrentEnergy(), 100 - 10 * level + refilled);
        LeaveBy("BtnNext");
        if (level == 1) Play("until PanelDashboard; gone PopupLoading; tap BtnBattle");
    }
    Play("back; until PanelDashboard; expect WorldLevel Level 5/20");
}

TEST_F(CampaignTest, SpentEnergyComesBackByWaitingAndWhileTheGameIsShut) {
    Profile().ConsumeEnergy(91);
    // 100 - 91 leaves 9, one short of a match's 10, and a single wait of 150 seconds closes the
    // gap.
    Play("menu; tap BtnBattle; tap BtnPlay; until PopupOutOfEnergy 0; back; wait 150; expect BtnEnergy 10/100");
    PlayAndWin();
    LeaveBy("BtnHome");
    // At 150 seconds a point, the 24 points make up one hour away.
    Play("until PanelDashboard; expect BtnEnergy 0/100; restart 1; menu; expect BtnEnergy 24/100");
}

}  // namespace
}  // namespace game
