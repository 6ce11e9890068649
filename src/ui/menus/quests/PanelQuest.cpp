/*
 * Shows daily quests and achievements as two sub pages of which one is active at a time. Opening a
 * sub page refills its list from the profile, so it shows the progress made since the last visit.
 * The rows are pooled and put in order while they are filled. Events keep the page current in
 * between: a new day resets the quest rows, a claim moves the streak bar, and CheckNotify sets the
 * marks on the tabs again.
 */
#include "ui/menus/quests/PanelQuest.h"

#include "core/EventManager.h"
#include "core/GUIManager.h"
#include "engine/ui/Image.h"
#include "profile/Achievement.h"
#include "profile/DailyQuest.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"

namespace game {

namespace {

// Quests are counted from 0, so indices 0 to 5 are open and the seventh quest is the first that
// can be locked.
constexpr int kQuestsOpenToAll = 6;

}  // namespace

void UIDailyQuestTab::Describe(Fields<UIDailyQuestTab>& fields) {
    fields("m_UIDailyQuestParent", &UIDailyQuestTab::m_UIDailyQuestParent);
    fields("m_UIDailyQuestPrefab", &UIDailyQuestTab::m_UIDailyQuestPrefab);
    fields("m_UIDailyQuestBonus", &UIDailyQuestTab::m_UIDailyQuestBonus);
}

void UIDailyQuestTab::WhenStarted() {
    EventManager::StartListening(Keys::NewDay, this, &UIDailyQuestTab::OnResetDailyQuest);
    EventManager::StartListening(Keys::OnClaimQuest, this, &UIDailyQuestTab::OnClaimDailyQuest);
}

void UIDailyQuestTab::Setup() {
    const PlayerProfile& profile = ProfileManager::MyProfile();
    int index = 0;
    // The index counts calls of the lambda, so it matches a quest's place only while the pool goes
    // through the list in order.
    m_UIDailyQuestPool.Show(profile.GetDailyQuests(), m_UIDailyQuestPrefab, m_UIDailyQuestParent,
                            [&](UIDailyQuest& row, const std::shared_ptr<DailyQuest>& quest) {
                                // The increment stands left of the && and so runs for every row,
                                // whatever the profile says about the last quests.
                                const bool isLocked = index++ >= kQuestsOpenToAll && !profile.IsActiveLastQuest();
                                row.Setup(quest);
                                row.SetLock(isLocked);
                                // A quest that can be claimed goes to the top. With several of
                                // them the one handled last ends up highest.
                                if (quest->IsCompleted()) row.GetObject().SetAsFirstSibling();
                                // Has to come after the move to the top: a claimed quest is
                                // completed as well, and the later move decides where it stays.
                                if (isLocked || quest->IsCompletedAndClaimed()) row.GetObject().SetAsLastSibling();
                            });
    m_UIDailyQuestBonus->Setup();
}

// Resets the look alone. A row keeps its old quest until the next Setup, and UIDailyQuest::OnClaim
// turns down a quest that is no longer in the profile's list.
void UIDailyQuestTab::OnResetDailyQuest() {
    for (const auto& row : m_UIDailyQuestPool) row->Reset();
    m_UIDailyQuestBonus->ResetUI();
}

void UIAchievementTab::Describe(Fields<UIAchievementTab>& fields) {
    fields("m_UIAchievementParent", &UIAchievementTab::m_UIAchievementParent);
    fields("m_UIAchievementPrefab", &UIAchievementTab::m_UIAchievementPrefab);
}

void UIAchievementTab::Setup() {
    m_UIAchievementPool.Show(ProfileManager::MyProfile().GetAchievementList(), m_UIAchievementPrefab,
                             m_UIAchievementParent,
                             [](UIAchievement& row, const std::shared_ptr<Achievement>& achievement) {
                                 row.Setup(achievement);
                                 // The same order as for quests: claimable ones rise, and those
                                 // with no level left sink, which again relies on the second move
                                 // running last.
                                 if (achievement->IsCompleted()) row.GetObject().SetAsFirstSibling();
                                 if (achievement->IsCompletedAll()) row.GetObject().SetAsLastSibling();
                             });
}

void PanelQuest::Describe(Fields<PanelQuest>& fields) {
    fields("m_BtnQuestTab", &PanelQuest::m_BtnQuestTab);
    fields("m_BtnAchievementTab", &PanelQuest::m_BtnAchievementTab);
    fields("m_SprBtnTab", &PanelQuest::m_SprBtnTab);
    fields("m_Notifys", &PanelQuest::m_Notifys);
    fields("m_UIDailyQuestTab", &PanelQuest::m_UIDailyQuestTab);
    fields("m_UIAchievementTab", &PanelQuest::m_UIAchievementTab);
}

void PanelQuest::WhenCreated() {
    GUIManager::AddClickEvent(m_BtnQuestTab, this, &PanelQuest::OpenQuestTab);
    GUIManager::AddClickEvent(m_BtnAchievementTab, this, &PanelQuest::OpenAchievementTab);
    EventManager::StartListening(Keys::CheckNotify, this, &PanelQuest::CheckNotify);
}

// The page opens on the quests, whichever tab was showing before.
void PanelQuest::Setup() {
    Log::Info("Open Quest");
    UITab::Setup();
    OpenQuestTab();
    CheckNotify();
}

void PanelQuest::OpenQuestTab() {
    ShowSubPage(true);
    m_UIDailyQuestTab->Setup();
}

void PanelQuest::OpenAchievementTab() {
    ShowSubPage(false);
    m_UIAchievementTab->Setup();
}

void PanelQuest::ShowSubPage(bool isQuests) {
    m_UIDailyQuestTab->SetActive(isQuests);
    m_UIAchievementTab->SetActive(!isQuests);
    // The flag serves as an index: false picks sprite 0, unselected, and true picks sprite 1,
    // selected. The other button takes the opposite, so exactly one looks selected. With fewer
    // than two sprites, at() throws.
    m_BtnQuestTab->GetComponent<engine::Image>()->SetSprite(m_SprBtnTab.at(isQuests));
    m_BtnAchievementTab->GetComponent<engine::Image>()->SetSprite(m_SprBtnTab.at(!isQuests));
}

// Runs on opening and on each CheckNotify event, which the rows trigger after a claim.
void PanelQuest::CheckNotify() {
    m_Notifys.at(0)->SetActive(ProfileManager::MyProfile().IsDailyQuestReadyToClaim());
    m_Notifys.at(1)->SetActive(ProfileManager::MyProfile().HasAnyAchievementToClaim());
}

}  // namespace game
