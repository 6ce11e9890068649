#pragma once

#include <memory>
#include <string>

#include "config/DescriptionInfo.h"
#include "config/ItemPackage.h"
#include "core/GameEnums.h"
#include "core/MissionTargets.h"
#include "core/Subject.h"

namespace game {

/// The first twelve are numbered by their achievement id. No id gives one of the crafting kinds.
enum class AchievementKind {
    PassedLevelAchievement = 1,
    KilledEnemyAchievement,
    KilledBossAchievement,
    LevelUpHeroAchievement,
    RankUpWeaponAchievement,
    RankUpHelmetAchievement,
    RankUpArmorAchievement,
    RankUpWingAchievement,
    LevelUpWeaponAchievement,
    LevelUpHelmetAchievement,
    LevelUpArmorAchievement,
    LevelUpWingAchievement,
    CraftWeaponAchievement,
    CraftHelmetAchievement,
    CraftArmorAchievement,
    CraftWingAchievement,
};

/// A long-running goal with levels: each asks for a higher count and pays a reward. It is not saved, but rebuilt from
/// the profile's counters. Its banner shares it, so it is always made as a `shared_ptr`.
class Achievement final : public Observer, public std::enable_shared_from_this<Achievement> {
public:
    Achievement(int id, int level, std::string description, AchievementKind kind);

    /// Reads its state from the profile.
    void init();
    void SetupProgress(int collected, int targetNum, int level, int reward, bool isClaimed);
    void onNotify(MissionTargetID id, std::string_view info) override;
    void onCollect(int amount);

    /// A claim is the grant of `getReward()` followed by these two.
    void claimReward() { isClaimed = true; }
    void onUpLevel();

    /// Not const: the kinds that may miss a report look their count up again.
    bool IsCompleted();
    /// Also marks the achievement finished in the profile once its last level is claimed.
    bool IsCompletedAll();

    float getProgress() const;
    std::string getProgressString() const;
    std::string GetTitle() const { return getDescription(); }
    std::string getDescription() const;
    ItemType getRewardType() const { return rewardType; }
    std::shared_ptr<ItemPackage> getReward() const;

    int id;
    std::string description;  ///< The format text, in the language of the moment it was built.
    int collected = 0;
    int targetNum = 0;
    int level;  ///< From 0.
    int maxLevel;
    int rewardAmount = 0;
    bool isClaimed = false;
    ItemType rewardType;
    MissionTargetID targetID;
    DescriptionInfo achievementInfo;

private:
    int ReadProgress() const;
    void OpenLevel();

    AchievementKind m_Kind;
};

}  // namespace game
