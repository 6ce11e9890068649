#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/DescriptionInfo.h"
#include "config/ItemPackage.h"
#include "core/MissionTargets.h"
#include "core/Subject.h"

namespace game {

class SavedFields;

/// The count that a mission report carries. Throws `std::invalid_argument` when it is no whole number.
int ReportedCount(std::string_view info);

/// A counted goal with one reward: the base of the daily and the endless quests.
class Quest : public Observer {
public:
    Quest() = default;
    Quest(int id, DescriptionInfo info, MissionTargetID targetID, int target, std::shared_ptr<ItemPackage> reward);

    void Init(int id, MissionTargetID targetID, int targetNumber, DescriptionInfo info);
    void SetTarget(MissionTargetID targetID, int number);
    void SetTargetID(MissionTargetID targetID) { tid = targetID; }
    void AcceptReward(std::shared_ptr<ItemPackage> rewards) { rw = std::move(rewards); }

    void onNotify(MissionTargetID, std::string_view) override {}
    virtual void OnCollect(int num);
    /// Grants the reward whatever the quest's state: the screens offer it only when it is completed and unclaimed.
    virtual void OnClaim();

    virtual std::string GetDescription() const;
    int GetRewardAmount() const { return rw->GetAmount(); }
    std::string GetProgressString() const;
    float GetProgress() const;
    bool IsCompleted() const { return cld >= tn; }
    bool IsClaimed() const { return icd; }
    int GetCollected() const { return cld; }
    int GetTargetNum() const { return tn; }
    MissionTargetID GetTargetID() const { return tid; }

    MissionTargetID tid{};
    int tn = 0;   ///< Target number.
    int cld = 0;  ///< Collected so far, from 0 to `tn`.
    int did = 0;
    bool icd = false;  ///< Claimed.
    std::shared_ptr<ItemPackage> rw = std::make_shared<ItemPackage>();
    int sid = 0;  ///< The key by which it is claimed.
    DescriptionInfo qif;
    int id = 0;  ///< Its kind.
    int rk = 0;
    std::vector<int> sp;

protected:
    /// A subclass saves its own fields between these two groups.
    void DescribeSavedState(SavedFields& fields);
    void DescribeSavedKind(SavedFields& fields);

    void InitKind(int kind, MissionTargetID targetID, int target, int descriptionTextID);
    std::string GetDescriptionWithTarget() const;
};

}  // namespace game
