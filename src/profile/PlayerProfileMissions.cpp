/*
 * Passes mission events, quest claims and achievement queries from the profile on to three
 * managers. NotifyMission sends one target and its text to daily quests, then achievements, then
 * endless quests, while the three narrower methods reach a single manager. The managers are used
 * without a null check, so they must be in place before these calls. Lists come back as const
 * references, not copies.
 */
#include "core/MissionTargets.h"
#include "profile/AchievementManager.h"
#include "profile/DailyQuestManager.h"
#include "profile/EndlessQuestManager.h"
#include "profile/PlayerProfile.h"

namespace game {

void PlayerProfile::NotifyMission(MissionTargetID targetID, std::string_view info) {
    NotifyDailyQuest(targetID, info);
    NotifyAchievement(targetID, info);
    NotifyEndlessQuest(targetID, info);
}

void PlayerProfile::NotifyDailyQuest(MissionTargetID targetID, std::string_view info) {
    m_DailyQuestManager->Notify(targetID, info);
}

void PlayerProfile::NotifyAchievement(MissionTargetID targetID, std::string_view info) {
    m_AchievementManager->Notify(targetID, info);
}

void PlayerProfile::NotifyEndlessQuest(MissionTargetID targetID, std::string_view info) {
    m_EndlessQuestManager->Notify(targetID, info);
}

const PlayerProfile::List<DailyQuest>& PlayerProfile::GetDailyQuests() const {
    return m_DailyQuestManager->GetDailyQuests();
}

// Asks the class, not this profile's manager, so it works before that manager exists and gives the
// same rewards for whichever profile is asked.
const PlayerProfile::List<ItemPackage>& PlayerProfile::GetDailyQuestBonusStreak() const {
    return DailyQuestManager::GetBonusRewards();
}

bool PlayerProfile::IsDailyQuestReadyToClaim() const { return m_DailyQuestManager->HasAnyQuestToClaim(); }
void PlayerProfile::ClaimDailyQuest(int subID) { m_DailyQuestManager->ClaimDailyQuest(subID); }

const PlayerProfile::List<EndlessQuest>& PlayerProfile::GetEndlessQuests() const {
    return m_EndlessQuestManager->GetEndlessQuests();
}

void PlayerProfile::ClaimEndlessQuest(int subID) { m_EndlessQuestManager->ClaimEndlessQuest(subID); }

const PlayerProfile::List<Achievement>& PlayerProfile::GetAchievementList() const {
    return m_AchievementManager->GetAchievements();
}

bool PlayerProfile::HasAnyAchievementToClaim() const { return m_AchievementManager->AnyToClaim(); }

}  // namespace game
