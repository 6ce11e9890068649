/*
 * An endless mode quest whose kind number serves both as its id and as the mission target it
 * counts, adding up reports of that target until it is completed.
 */
#include "profile/EndlessQuest.h"

#include "core/MissionTargets.h"

namespace game {
namespace {

constexpr int kBattlesTextID = 301;
constexpr int kKillsTextID = 302;

}  // namespace

EndlessQuest::EndlessQuest(EndlessQuestKind kind, int targetNum) {
    const int number = static_cast<int>(kind);
    InitKind(number, MissionTargetID{number}, targetNum,
             kind == EndlessQuestKind::EndlessKillEnemyQuest ? kKillsTextID : kBattlesTextID);
}

void EndlessQuest::DescribeSaved(SavedFields& fields) {
    DescribeSavedState(fields);
    DescribeSavedKind(fields);
}

void EndlessQuest::onNotify(MissionTargetID targetID, std::string_view info) {
    if (!IsCompleted() && targetID == tid) OnCollect(ReportedCount(info));
}

// Reads the stored reward, so one must have been accepted first.
std::shared_ptr<ItemPackage> EndlessQuest::GetReward() const { return ItemPackage::Make(rw->it, rw->am); }

}  // namespace game
