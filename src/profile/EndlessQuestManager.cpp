/*
 * Keeps the endless mode milestones as observers of this subject, so that mission reports reach
 * them. Load takes them from the live profile or, when it has none, builds them from a fixed table
 * and hands them to the profile. Both ways end in ObserveQuests, without which the quests would
 * hear no reports.
 */
#include "profile/EndlessQuestManager.h"

#include "core/GameTypes.h"
#include "profile/EndlessQuest.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"

namespace game {
namespace {

using enum EndlessQuestKind;

struct Milestone {
    EndlessQuestKind kind;
    int target;
    int gadium;
};

constexpr Milestone kMilestones[] = {
    {EndlessPlayTimeQuest, 1, 500},      {EndlessPlayTimeQuest, 10, 1500},     {EndlessPlayTimeQuest, 50, 3000},
    {EndlessPlayTimeQuest, 100, 5000},   {EndlessKillEnemyQuest, 100, 500},    {EndlessKillEnemyQuest, 2000, 1500},
    {EndlessKillEnemyQuest, 6000, 3000}, {EndlessKillEnemyQuest, 15000, 5000},
};

}  // namespace

void EndlessQuestManager::Load() {
    if (ProfileManager::MyProfile().GetSaveEndlessQuests().empty()) {
        CreateNewEndlessQuests();
    } else {
        LoadEndlessQuest();
    }
}

void EndlessQuestManager::CreateNewEndlessQuests() {
    // New quest objects replace the old ones, so a reset also drops the progress made.
    m_EndlessQuests.clear();
    for (const Milestone& milestone : kMilestones) {
        const auto quest = std::make_shared<EndlessQuest>(milestone.kind, milestone.target);
        quest->AcceptReward(ItemPackage::Make(ItemType::GADIUM, milestone.gadium));
        m_EndlessQuests.push_back(quest);
        quest->sid = static_cast<int>(m_EndlessQuests.size());
    }
    ObserveQuests();
    ProfileManager::MyProfile().AcceptEndlessQuest(m_EndlessQuests);
}

void EndlessQuestManager::LoadEndlessQuest() {
    m_EndlessQuests = ProfileManager::MyProfile().GetSaveEndlessQuests();
    for (int i = 0; i < std::ssize(m_EndlessQuests); ++i) m_EndlessQuests[i]->sid = i;
    ObserveQuests();
}

void EndlessQuestManager::ObserveQuests() {
    // Cleared first, so that loading twice or resetting leaves no replaced quest listening and
    // adds none twice.
    clearObserver();
    for (const auto& quest : m_EndlessQuests) addObserver(*quest);
}

void EndlessQuestManager::ClaimEndlessQuest(int subID) {
    for (const auto& quest : m_EndlessQuests) {
        if (quest->sid == subID) quest->OnClaim();
    }
}

void EndlessQuestManager::SaveEndlessQuests() {
    PlayerProfile& profile = ProfileManager::MyProfile();
    // The profile gets the current list before it is written out.
    profile.AcceptEndlessQuest(m_EndlessQuests);
    profile.SaveDataToLocal(true);
}

}  // namespace game
