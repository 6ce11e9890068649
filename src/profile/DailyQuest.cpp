/*
 * Counts the progress of daily quests from mission reports and scales their targets. A quest's
 * kind picks a row of kRules, which tells the report it listens for, how much a report adds and
 * which text describes it. A matching report goes from onNotify to OnCollect, which adds the
 * amount, saves the profile and triggers the update event; a completed quest ignores further
 * reports.
 */
#include "profile/DailyQuest.h"

#include "core/EventManager.h"
#include "core/Keys.h"
#include "core/MissionTargets.h"
#include "core/Saturate.h"
#include "core/SavedFields.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"

namespace game {
namespace {

using enum DailyQuestKind;
using enum MissionTargetID;

enum class Counts { OnePerReport, ReportedNumber };

struct Rules {
    DailyQuestKind kind;
    MissionTargetID target;
    Counts counts;
    int descriptionTextID;
};

constexpr Rules kRules[] = {
    {Quest_DestroyEnemy, KILLED_ENEMY, Counts::ReportedNumber, 21},
    {Quest_DestroyBoss, KILLED_BOSS, Counts::ReportedNumber, 22},
    {Quest_UpgradeWeapon, LEVEL_UP_WEAPON, Counts::OnePerReport, 23},
    {Quest_UpgradeHelmet, LEVEL_UP_HELMET, Counts::OnePerReport, 24},
    {Quest_UpgradeArmor, LEVEL_UP_ARMOR, Counts::OnePerReport, 26},
    {Quest_UpgradeWing, LEVEL_UP_WING, Counts::ReportedNumber, 25},
    {Quest_WatchVideo, WATCH_VIDEO, Counts::ReportedNumber, 48},
    {Quest_CraftWeapon, CRAFT_WEAPON, Counts::OnePerReport, 27},
    {Quest_CraftHelmet, CRAFT_HELMET, Counts::OnePerReport, 28},
    {Quest_CraftArmor, CRAFT_ARMOR, Counts::OnePerReport, 30},
    {Quest_CraftWing, CRAFT_WING, Counts::OnePerReport, 29},
    {Quest_OpenNormalBox, OPEN_NORMAL_BOX, Counts::ReportedNumber, 136},
    {Quest_EnhanceWeapon, ENHANCE_WEAPON, Counts::OnePerReport, 172},
    {Quest_EnhanceHelmet, ENHANCE_HELMET, Counts::OnePerReport, 173},
    {Quest_EnhanceArmor, ENHANCE_ARMOR, Counts::OnePerReport, 174},
    {Quest_EnhanceWing, ENHANCE_WING, Counts::OnePerReport, 175},
    {Quest_OpenEpicBox, OPEN_EPIC_BOX, Counts::ReportedNumber, 137},
    {Quest_PassLevel, PASSED_LEVEL, Counts::OnePerReport, 195},
    {Quest_EndLess, ENDLESS_PLAY_TIME, Counts::OnePerReport, 301},
};

/// Null for a saved quest of an unknown kind.
const Rules* FindRules(DailyQuestKind kind) {
    const auto found = std::ranges::find(kRules, kind, &Rules::kind);
    return found == std::end(kRules) ? nullptr : found;
}

/// From level 10 on, the target grows by `step` every five levels.
int ScaledTarget(int base, int step, int level, int rank) {
    // At level 23 with base and step 100, 13 / 5 gives two steps and so 300; hard makes it 300 * 3
    // / 2 = 450, crazy 600. Multiplying comes before halving, as 3 / 2 alone would be 1.
    const int64_t target = base + int64_t{std::max(level, 10) - 10} / 5 * step;
    const int halves = rank == DailyQuest::kCrazy ? 4 : rank == DailyQuest::kHard ? 3 : 2;
    return Saturate(target * halves / 2);
}

}  // namespace

DailyQuest::DailyQuest(DailyQuestKind kind, int target, int rank) : r(rank) {
    // Dereferenced without a check: each enumerator has a row in kRules, and a new kind needs one
    // before it can be built.
    const Rules& rules = *FindRules(kind);
    InitKind(static_cast<int>(kind), rules.target, target, rules.descriptionTextID);
}

void DailyQuest::DescribeSaved(SavedFields& fields) {
    DescribeSavedState(fields);
    fields("iud", iud);
    fields("r", r);
    fields("bonusPercent", bonusPercent);
    DescribeSavedKind(fields);
}

void DailyQuest::onNotify(MissionTargetID targetID, std::string_view info) {
    if (IsCompleted() || targetID != tid) return;
    const Rules* rules = FindRules(GetKind());
    // A saved quest of an unknown kind has no rules and takes the reported number.
    OnCollect(rules && rules->counts == Counts::OnePerReport ? 1 : ReportedCount(info));
}

void DailyQuest::OnCollect(int num) {
    if (IsCompleted()) return;
    // Counted first, so that the save and the event's listeners find the new progress.
    Quest::OnCollect(num);
    ProfileManager::MyProfile().SaveDataToLocal(true);
    EventManager::TriggerEvent(Keys::UpdateQuest);
}

std::string DailyQuest::GetDescription() const {
    const bool namesTarget = FindRules(GetKind()) && GetKind() != Quest_WatchVideo;
    return namesTarget ? GetDescriptionWithTarget() : Quest::GetDescription();
}

int DailyQuest::GetTargetByLevel(int level) const {
    switch (GetKind()) {
        case Quest_DestroyEnemy: return ScaledTarget(100, 100, level, r);
        case Quest_DestroyBoss: return ScaledTarget(4, 2, level, r);
        case Quest_UpgradeWing: return ScaledTarget(10, 10, level, r);
        case Quest_WatchVideo: return 1;
        default: return tn;
    }
}

// Multiplies the stored tn, so a second call compounds, whereas GetTargetByLevel computes its
// scaled targets from fixed bases.
void DailyQuest::UpdateRequireByLevel(int level) {
    // Whole-number division makes steps: level 6 gives 90 / 100 = 0 and keeps tn, level 7 doubles
    // it, and level 20 gives 3 + 1, four times tn.
    if (GetKind() == Quest_DestroyEnemy) tn = Saturate((int64_t{level} * 15 / 100 + 1) * tn);
    if (GetKind() == Quest_DestroyBoss) tn = Saturate(int64_t{level} * tn);
}

}  // namespace game
