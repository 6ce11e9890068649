/*
 * Checks that achievements count progress, pay out level by level and survive a restart. Progress
 * enters through NotifyMission or directly through profile fields, Claim takes one level's reward,
 * and the profile then says whether another is waiting. Restart shows which of it was saved.
 */
#include "core/MissionTargets.h"
#include "profile/Achievement.h"

#include "core/EventManager.h"
#include "profile/AchievementManager.h"
#include "support/ProfileTest.h"

namespace game {
namespace {

class AchievementTest : public ProfileTest {
protected:
    static Achievement& Get(AchievementKind kind) {
        return *Profile().GetAchievementManager().GetAchievementByID(static_cast<int>(kind));
    }

    /// As the list's row does it. Answers the reward.
    static int Claim(Achievement& achievement) {
        const int reward = achievement.getReward()->GetAmount();
        achievement.claimReward();
        achievement.onUpLevel();
        achievement.IsCompletedAll();
        return reward;
    }
};

TEST_F(AchievementTest, KillsAreTotalledAndAnnouncedOncePerLevel) {
    int announcements = 0;
    EventManager::StartListening(Keys::CheckQuestOrAchievementClaim, EventManager::Instance(),
                                 [&] { ++announcements; });
    Achievement& kills = Get(AchievementKind::KilledEnemyAchievement);
    EXPECT_FALSE(Profile().HasAnyAchievementToClaim());

    // The two reports sum to 120, enough for two levels at once, yet only one announcement is
    // made. Each claim takes a single level, so the second reward is still waiting after the first
    // claim.
    Profile().NotifyMission(MissionTargetID::KILLED_ENEMY, "50");
    Profile().NotifyMission(MissionTargetID::KILLED_ENEMY, "70");
    EXPECT_EQ(Profile().tk, 120);
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(kills.getProgress(), 1);

    EXPECT_EQ(Claim(kills), 5);
    EXPECT_TRUE(Profile().HasAnyAchievementToClaim());
    EXPECT_EQ(Claim(kills), 10);
    EXPECT_FALSE(Profile().HasAnyAchievementToClaim());

    Restart();
    // Fetched anew, since the reference from before the restart must not be relied on. Both the
    // total and the level have to be saved for 120 to be shown against the third target.
    EXPECT_EQ(Get(AchievementKind::KilledEnemyAchievement).getProgressString(), "120/200");
}

TEST_F(AchievementTest, TheLastClaimFinishesItForGood) {
    Profile().hwr = 5;
    Profile().NotifyMission(MissionTargetID::WEAPON_RANK, "1");
    // One report makes all four levels claimable in turn, and the achievement must not count as
    // completed before the last.
    for (const int reward : {50, 100, 200, 300}) {
        EXPECT_FALSE(Profile().IsCompletedAchievement(5));
        EXPECT_EQ(Claim(Get(AchievementKind::RankUpWeaponAchievement)), reward);
    }
    Restart();
    EXPECT_TRUE(Get(AchievementKind::RankUpWeaponAchievement).IsCompletedAll());
    EXPECT_FALSE(Profile().HasAnyAchievementToClaim());
}

// For id 1 the target grows by 5 a level, so level 5 gives 5 * 6 = 30. A negative level counts as
// 0, and at INT_MAX the target stops at 5000000 and the reward at INT_MAX instead of overflowing.
// An id without an achievement gives null.
TEST_F(AchievementTest, TargetsAndRewardsFollowTheLevelWhateverWasSaved) {
    for (const auto [id, level, target, reward] : {std::array{1, 0, 5, 5000},
                                                   {1, 5, 30, 30000},
                                                   {1, 6, 35, 52500},
                                                   {1, -7, 5, 5000},
                                                   {1, INT_MAX, 5000000, INT_MAX},
                                                   {2, 20, 1000000, 300},
                                                   {3, 99, 2000, 100},
                                                   {4, 6, 40, 50},
                                                   {4, 20, 100, 50},
                                                   {12, 9, 1500, 20}}) {
        const auto achievement = AchievementManager::CreateAchievementByAIF({id, 21}, level);
        EXPECT_EQ(achievement->targetNum, target) << id << " at " << level;
        EXPECT_EQ(achievement->rewardAmount, reward) << id << " at " << level;
    }
    EXPECT_EQ(AchievementManager::CreateAchievementByAIF({13, 21}, 0), nullptr);
}

// Nothing is notified here: asking is enough to bring wld up to date, from 5 to 4.
TEST_F(AchievementTest, PassedLevelsAreSeenWithoutAReport) {
    Profile().lv = 80;
    Profile().wld = 5;
    EXPECT_TRUE(Get(AchievementKind::PassedLevelAchievement).IsCompleted());
    EXPECT_EQ(Profile().wld, 4);
}

}  // namespace
}  // namespace game
