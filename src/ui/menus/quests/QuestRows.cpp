/*
 * Draws the rows for daily quests, achievements and endless milestones, and handles their claims.
 * GoalRow does the shared drawing, and each row type maps its own goal's state onto the two flags
 * of ShowState. Setup stores the goal and redraws the whole row, so it also serves as the refresh
 * after a change. A claim checks the goal's state again, flies the reward, redraws the row and
 * then triggers CheckNotify, so that the marks on the tabs follow.
 */
#include "ui/menus/quests/QuestRows.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/GUIManager.h"
#include "core/MissionTargets.h"
#include "core/SpriteManager.h"
#include "profile/DailyQuest.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "services/RewardAdsManager.h"
#include "services/WatchVideoRewardType.h"
#include "ui/popups/RewardTiles.h"

namespace game {

void GoalRow::Describe(Fields<GoalRow>& fields) {
    fields("m_ImgItemReward", &GoalRow::m_ImgItemReward);
    fields("m_BtnClaim", &GoalRow::m_BtnClaim);
    fields("m_TxtItemReward", &GoalRow::m_TxtItemReward);
    fields("m_TextDescription", &GoalRow::m_TextDescription);
    fields("m_UIProgress", &GoalRow::m_UIProgress);
    fields("m_ObjFinishChecker", &GoalRow::m_ObjFinishChecker);
    fields("m_ProgressGroup", &GoalRow::m_ProgressGroup);
}

void GoalRow::ShowGoal(const ItemPackage& reward, std::string_view description) {
    m_ImgItemReward->SetSprite(SpriteManager::Instance()->GetItemSprite(reward.it));
    m_TxtItemReward->SetText(std::to_string(reward.GetAmount()));
    m_TextDescription->SetText(description);
}

void GoalRow::ShowProgress(float share, std::string_view label) {
    m_UIProgress->SetTextProgress(label);
    m_UIProgress->SetProgress(share);
}

// An open goal shows a claim button that can't be pressed, a completed one makes it pressable, and
// a finished one swaps button and progress for the check mark. Finished wins over completed, so
// passing both as true still hides the button.
void GoalRow::ShowState(bool isCompleted, bool isFinished) {
    m_BtnClaim->SetActive(!isFinished);
    m_BtnClaim->SetInteractable(isCompleted && !isFinished);
    m_ObjFinishChecker->SetActive(isFinished);
    if (m_ProgressGroup) m_ProgressGroup->SetActive(!isFinished);
}

void UIDailyQuest::Describe(Fields<UIDailyQuest>& fields) {
    fields.Inherit<GoalRow>();
    fields("m_ButtonWatch", &UIDailyQuest::m_ButtonWatch);
    fields("m_PanelLock", &UIDailyQuest::m_PanelLock);
}

void UIDailyQuest::WhenStarted() {
    GUIManager::AddClickEvent(m_BtnClaim, this, &UIDailyQuest::OnClaim);
    GUIManager::AddClickEvent(m_ButtonWatch, this, &UIDailyQuest::OnWatchAds);
    // The event can arrive before the row has been given a quest, hence the test. Setup takes its
    // pointer by value, so passing m_Quest hands over a copy and the quest outlives the move back
    // into the member.
    EventManager::StartListening(Keys::UpdateQuest, this, [this] {
        if (m_Quest) Setup(m_Quest);
    });
}

// The quest must not be null, as it is read at once.
void UIDailyQuest::Setup(std::shared_ptr<Quest> quest) {
    m_Quest = std::move(quest);
    ShowGoal(*m_Quest->rw, m_Quest->GetDescription());
    ShowProgress(m_Quest->GetProgress(), m_Quest->GetProgressString());
    CheckQuestComplete();
}

void UIDailyQuest::CheckQuestComplete() {
    const bool isCompleted = m_Quest->IsCompleted();
    // A daily quest is finished once it is both completed and claimed; completed alone leaves the
    // button ready to press.
    ShowState(isCompleted, isCompleted && m_Quest->IsClaimed());
    const bool needsVideo = !isCompleted && m_Quest->GetTargetID() == MissionTargetID::WATCH_VIDEO;
    m_ButtonWatch->SetActive(needsVideo);
    // The watch button takes the place of the claim button. This has to follow ShowState, which
    // switches the claim button on for any unfinished quest.
    if (needsVideo) m_BtnClaim->SetActive(false);
}

void UIDailyQuest::OnClaim() {
    // A row left over from yesterday shares its sub id with one of today's quests.
    const bool isCurrent =
        std::ranges::any_of(ProfileManager::MyProfile().GetDailyQuests(),
                            [this](const std::shared_ptr<DailyQuest>& quest) { return quest == m_Quest; });
    // The lock is kept nowhere in the row but in the panel's active flag, so SetLock decides
    // whether a claim goes through.
    if (!isCurrent || m_PanelLock->IsActiveSelf() || !m_Quest->IsCompleted() || m_Quest->IsClaimed()) return;
    // Claims by sub id, which is why the quest was compared by identity first.
    ProfileManager::MyProfile().ClaimDailyQuest(m_Quest->sid);
    FlyReward(*m_Quest->rw, m_ImgItemReward->Position());
    CheckQuestComplete();
    EventManager::TriggerEvent(Keys::CheckNotify);
}

void UIDailyQuest::OnWatchAds() {
    RewardAdsManager::Instance()->ShowRewardAds(WatchVideoRewardType::DAILY_QUEST, this, &OnWatchAdsSuccess);
}

// Being static, it depends on no row: the video is reported to the profile as mission progress,
// and a row shows it at its next Setup.
void UIDailyQuest::OnWatchAdsSuccess() { ProfileManager::MyProfile().NotifyMission(MissionTargetID::WATCH_VIDEO, "1"); }

void UIAchievement::Describe(Fields<UIAchievement>& fields) { fields.Inherit<GoalRow>(); }

void UIAchievement::WhenCreated() { GUIManager::AddClickEvent(m_BtnClaim, this, &UIAchievement::OnClaim); }

void UIAchievement::Setup(std::shared_ptr<Achievement> ac) {
    m_Achievement = std::move(ac);
    ShowGoal(*m_Achievement->getReward(), m_Achievement->getDescription());
    CheckAchievementComplete();
    ShowProgress(m_Achievement->getProgress(), m_Achievement->getProgressString());
}

// Completed refers to the current level, whose reward can be claimed; the row is finished only
// when every level is done.
void UIAchievement::CheckAchievementComplete() {
    const bool isFinished = m_Achievement->IsCompletedAll();
    ShowState(m_Achievement->IsCompleted(), isFinished);
}

void UIAchievement::OnClaim() {
    if (m_Achievement->IsCompletedAll() || !m_Achievement->IsCompleted()) return;
    // Fetched before onUpLevel, so that the reward flown and granted is that of the level being
    // claimed and not of the one after it.
    const auto reward = m_Achievement->getReward();
    FlyReward(*reward, m_BtnClaim->Position());
    ProfileManager::Instance()->ProcessItemPack(*reward);
    m_Achievement->claimReward();
    m_Achievement->onUpLevel();
    // Saved after the grant and the level change, so that both go into the same save.
    ProfileManager::MyProfile().SaveDataToLocal(false);
    // Redraws the row for the level that the achievement has now reached.
    Setup(m_Achievement);
    EventManager::TriggerEvent(Keys::CheckNotify);
}

void UIEndlessQuest::Describe(Fields<UIEndlessQuest>& fields) { fields.Inherit<GoalRow>(); }

void UIEndlessQuest::WhenCreated() { GUIManager::AddClickEvent(m_BtnClaim, this, &UIEndlessQuest::OnClaim); }

void UIEndlessQuest::Setup(std::shared_ptr<EndlessQuest> ac) {
    m_Quest = std::move(ac);
    ShowGoal(*m_Quest->GetReward(), m_Quest->getDescription());
    CheckQuestComplete();
    ShowProgress(m_Quest->GetProgress(), m_Quest->GetProgressString());
}

// As with a daily quest, finished takes both completion and the claim.
void UIEndlessQuest::CheckQuestComplete() {
    ShowState(m_Quest->IsCompleted(), m_Quest->IsCompleted() && m_Quest->IsClaimed());
}

// The row grants and saves nothing itself, unlike UIAchievement, and leaves the claim to the
// quest's own OnClaim. Setup then reads the quest again for the new state.
void UIEndlessQuest::OnClaim() {
    if (!m_Quest->IsCompleted() || m_Quest->IsClaimed()) return;
    FlyReward(*m_Quest->rw, m_BtnClaim->Position());
    m_Quest->OnClaim();
    Setup(m_Quest);
    EventManager::TriggerEvent(Keys::CheckNotify);
}

}  // namespace game
