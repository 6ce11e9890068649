#pragma once

#include "core/MissionTargets.h"
#include "profile/Quest.h"

namespace game {

/// Saved as a quest's `id`. Each has the number of the `MissionTargetID` that it counts.
enum class EndlessQuestKind { EndlessPlayTimeQuest = 27, EndlessPassRoundQuest = 30, EndlessKillEnemyQuest = 31 };

/// A lasting milestone of the endless mode. Its progress is written with the profile's next save.
class EndlessQuest final : public Quest {
public:
    EndlessQuest() = default;
    EndlessQuest(EndlessQuestKind kind, int targetNum);

    void DescribeSaved(SavedFields& fields);
    void onNotify(MissionTargetID targetID, std::string_view info) override;

    std::string getDescription() const { return GetDescriptionWithTarget(); }
    ItemType getRewardType() const { return rw->GetItemType(); }
    /// A new bundle of the reward's kind and base amount.
    std::shared_ptr<ItemPackage> GetReward() const;
};

}  // namespace game
