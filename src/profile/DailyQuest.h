#pragma once

#include "core/MissionTargets.h"
#include "profile/Quest.h"

namespace game {

/// Saved as a quest's `id`.
enum class DailyQuestKind {
    Quest_DestroyEnemy = 1,
    Quest_DestroyBoss = 2,
    Quest_UpgradeWeapon = 3,
    Quest_UpgradeHelmet = 4,
    Quest_UpgradeArmor = 5,
    Quest_UpgradeWing = 6,
    Quest_WatchVideo = 7,
    Quest_CraftWeapon = 8,
    Quest_CraftHelmet = 9,
    Quest_CraftArmor = 10,
    Quest_CraftWing = 11,
    Quest_OpenNormalBox = 12,
    Quest_EnhanceWeapon = 13,
    Quest_EnhanceHelmet = 14,
    Quest_EnhanceArmor = 15,
    Quest_EnhanceWing = 16,
    Quest_OpenEpicBox = 17,
    Quest_PassLevel = 18,
    Quest_EndLess = 19,
};

/// One of the day's quests. It behaves by its saved `id`, so a record is ready for use as soon as it is read.
class DailyQuest final : public Quest {
public:
    /// The ranks, which pick the reward.
    static constexpr int kNormal = 1;
    static constexpr int kHard = 2;
    static constexpr int kCrazy = 3;
    static constexpr int kBonus = 4;
    static constexpr int kEpicBox = 5;

    DailyQuest() = default;
    DailyQuest(DailyQuestKind kind, int target, int rank);

    void DescribeSaved(SavedFields& fields);

    void onNotify(MissionTargetID targetID, std::string_view info) override;
    void OnCollect(int num) override;
    std::string GetDescription() const override;

    DailyQuestKind GetKind() const { return static_cast<DailyQuestKind>(id); }
    bool IsCompletedAndClaimed() const { return IsCompleted() && IsClaimed(); }
    /// 0 open, 1 completed, 2 completed and claimed.
    int GetStatus() const { return IsCompleted() + IsCompletedAndClaimed(); }
    int GetRank() const { return r; }
    void SetBonusPercent(int percent) { bonusPercent = percent; }
    int GetBonusPercent() const { return bonusPercent; }

    /// A kind that does not grow with the player's level keeps its target.
    int GetTargetByLevel(int level) const;
    void UpdateRequireByLevel(int level);

    int iud = 0;  ///< Its place in the profile's list.
    int r = kNormal;
    int bonusPercent = 0;
};

}  // namespace game
