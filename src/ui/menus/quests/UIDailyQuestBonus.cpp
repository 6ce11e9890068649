/*
 * Shows how far the day's quests have come on a bar with steps, and pays each step's reward once a
 * day. Setup loads the rewards and the count, which the payout then reads, so a claim runs Setup
 * before CheckClaimReward. What has been paid is kept in the preferences as a day and a number of
 * steps, so it outlasts this component.
 */
#include "ui/menus/quests/UIDailyQuestBonus.h"

#include <algorithm>

#include "config/GameData.h"
#include "core/SpriteManager.h"
#include "engine/base/Text.h"
#include "engine/storage/Prefs.h"
#include "profile/DailyQuestManager.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "ui/popups/RewardTiles.h"

namespace game {

namespace {

constexpr int kQuestsPerStep = 2;
// Eight quests at two to a step make four steps.
constexpr int kQuestsPerDay = 8;
constexpr int kResetsInText = 161;
// The day for which steps have been paid, and how many.
constexpr char kPaidDayKey[] = "QuestStreakDay";
constexpr char kPaidStepsKey[] = "QuestStreakSteps";

}  // namespace

void UIDailyQuestBonus::Describe(Fields<UIDailyQuestBonus>& fields) {
    fields("m_UIProgress", &UIDailyQuestBonus::m_UIProgress);
    fields("m_ObjFinishChecker", &UIDailyQuestBonus::m_ObjFinishChecker);
    fields("m_ImgItemRewards", &UIDailyQuestBonus::m_ImgItemRewards);
    fields("m_TxtItemRewardsAmount", &UIDailyQuestBonus::m_TxtItemRewardsAmount);
    fields("m_TxtResetTime", &UIDailyQuestBonus::m_TxtResetTime);
}

// The rewards come first, since LoadRewardInfo goes through them.
void UIDailyQuestBonus::Setup() {
    m_Rewards = ProfileManager::MyProfile().GetDailyQuestBonusStreak();
    LoadProgress();
    LoadRewardInfo();
}

void UIDailyQuestBonus::EachFrame() {
    m_TxtResetTime->SetText(GameText(kResetsInText) + ": " + PlayerProfile::GetDayResetTime());
}

void UIDailyQuestBonus::LoadProgress() {
    m_TotalQuestFinsh = ProfileManager::MyProfile().GetDailyQuestManager().GetTotalCompletedQuest();
    // The cast keeps the division from being done in integers: 3 of 8 gives 0.375 instead of 0.
    m_UIProgress->SetProgress(static_cast<float>(m_TotalQuestFinsh) / kQuestsPerDay);
    m_UIProgress->SetTextProgress(engine::Format("{0}/{1}", m_TotalQuestFinsh, kQuestsPerDay));
    ShowMarks(m_TotalQuestFinsh);
}

void UIDailyQuestBonus::LoadRewardInfo() {
    for (size_t step = 0; step < m_Rewards.size(); ++step) {
        // There may be more icons and labels than rewards, but not fewer, or at() throws.
        m_ImgItemRewards.at(step)->SetSprite(SpriteManager::Instance()->GetItemSprite(m_Rewards[step]->it));
        m_TxtItemRewardsAmount.at(step)->SetText(std::to_string(m_Rewards[step]->GetAmount()));
    }
}

void UIDailyQuestBonus::LoadProgressAfferClaimed() {
    Setup();
    // Not at the end of the bar's glide, which a scene change would cut short.
    CheckClaimReward();
}

void UIDailyQuestBonus::CheckClaimReward() {
    const std::string today = ProfileManager::MyProfile().cod.value_or("");
    // A record from another day counts as nothing paid, which starts the steps afresh without
    // clearing the old one.
    const int paid = engine::Prefs::GetString(kPaidDayKey) == today ? engine::Prefs::GetInt(kPaidStepsKey) : 0;
    // Five quests reach 5 / 2 = 2 steps. With one paid already, the loop below pays just the step
    // at index 1. The cap keeps the loop within the rewards there are.
    const int reached = std::min(m_TotalQuestFinsh / kQuestsPerStep, static_cast<int>(m_Rewards.size()));
    if (reached <= paid) return;
    // Recorded before the payout, so that a further call finds these steps paid and returns early.
    engine::Prefs::SetString(kPaidDayKey, today);
    engine::Prefs::SetInt(kPaidStepsKey, reached);
    for (int step = paid; step < reached; ++step) {
        ProfileManager::Instance()->ProcessItemPack(*m_Rewards.at(step));
        FlyReward(*m_Rewards[step], m_ImgItemRewards.at(step)->Position());
    }
    ProfileManager::MyProfile().SaveDataToLocal(false);
}

// Changes the display only; the count and the record of paid steps stay as they are.
void UIDailyQuestBonus::ResetUI() {
    m_UIProgress->SetProgress(0);
    m_UIProgress->SetTextProgress(engine::Format("0/{0}", kQuestsPerDay));
    ShowMarks(0);
}

// Takes a number of quests, not of steps: 5 switches on the marks at 0 and 1 and switches the rest
// off.
void UIDailyQuestBonus::ShowMarks(int claimed) {
    for (int step = 0; step < std::ssize(m_ObjFinishChecker); ++step)
        m_ObjFinishChecker[step]->SetActive(step < claimed / kQuestsPerStep);
}

}  // namespace game
