/*
 * Counts progress towards a target, hands out the reward and lists the fields to be saved. Init or
 * SetTarget fixes the goal, OnCollect moves the count and OnClaim pays, while the text and
 * progress getters read what these have left. Neither Init nor SetTarget touches the count, so a
 * quest that is given a new goal keeps its progress.
 */
#include "profile/Quest.h"

#include <fmt/core.h>

#include "core/EventManager.h"
#include "core/Keys.h"
#include "core/MissionTargets.h"
#include "core/Saturate.h"
#include "core/SavedFields.h"
#include "engine/base/Text.h"
#include "profile/ProfileManager.h"

namespace game {

int ReportedCount(std::string_view info) {
    if (const auto count = engine::ParseInt(info)) return *count;
    throw std::invalid_argument(fmt::format("a mission report counts \"{}\", which is no whole number", info));
}

Quest::Quest(int questID, DescriptionInfo info, MissionTargetID targetID, int target,
             std::shared_ptr<ItemPackage> reward)
    : rw(std::move(reward)) {
    Init(questID, targetID, target, std::move(info));
}

void Quest::Init(int questID, MissionTargetID targetID, int targetNumber, DescriptionInfo info) {
    id = questID;
    qif = std::move(info);
    SetTarget(targetID, targetNumber);
}

// The kind doubles as the quest's id and as the first value of its description.
void Quest::InitKind(int kind, MissionTargetID targetID, int target, int descriptionTextID) {
    Init(kind, targetID, target, {kind, descriptionTextID});
}

void Quest::SetTarget(MissionTargetID targetID, int number) {
    tid = targetID;
    tn = number;
}

// The sum is taken in 64 bits so that it cannot wrap, then held between 0 and the target: with 3
// of 5 collected, 4 more gives 5, and -9 gives 0.
void Quest::OnCollect(int num) { cld = std::max(0, std::min(Saturate(int64_t{cld} + num), tn)); }

void Quest::OnClaim() {
    // The flag and the reward both come before the save, so that the save sees them together;
    // listeners are told last and find the quest claimed.
    icd = true;
    ProfileManager::Instance()->ProcessItemPack(*rw);
    ProfileManager::MyProfile().SaveDataToLocal(false);
    EventManager::TriggerEvent(Keys::OnClaimQuest);
}

std::string Quest::GetDescription() const { return qif.GetDesFormat(); }

std::string Quest::GetDescriptionWithTarget() const { return engine::Format(qif.GetDesFormat(), tn); }

std::string Quest::GetProgressString() const { return fmt::format("{}/{}", cld, tn); }

// Testing for completion first also keeps a target of 0 away from the division: 0 of 0 gives 1,
// and 3 of 4 gives 0.75.
float Quest::GetProgress() const { return IsCompleted() ? 1 : static_cast<float>(cld) / static_cast<float>(tn); }

void Quest::DescribeSavedState(SavedFields& fields) {
    fields("tid", tid);
    fields("tn", tn);
    fields("cld", cld);
    fields("did", did);
    fields("icd", icd);
    fields.Required("rw", rw);
    fields("sid", sid);
}

void Quest::DescribeSavedKind(SavedFields& fields) {
    fields("qif", qif);
    fields("id", id);
    fields("rk", rk);
    fields("sp", sp);
}

}  // namespace game
