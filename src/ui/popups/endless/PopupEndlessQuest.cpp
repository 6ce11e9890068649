/*
 * Hands the given quests to a pool that shows them as rows made from the prefab under the quest
 * parent, with UIEndlessQuest::Setup filling each row.
 */
#include "ui/popups/endless/PopupEndlessQuest.h"

namespace game {

void PopupEndlessQuest::Describe(Fields<PopupEndlessQuest>& fields) {
    fields.Inherit<UICanvas>();
    fields("m_UIEndlessQuestPrefab", &PopupEndlessQuest::m_UIEndlessQuestPrefab);
    fields("m_QuestParent", &PopupEndlessQuest::m_QuestParent);
}

void PopupEndlessQuest::Setup(const std::vector<std::shared_ptr<EndlessQuest>>& endlessQuests) {
    Log::Info("Total quest {}", endlessQuests.size());
    m_UIEndlessQuests.Show(endlessQuests, m_UIEndlessQuestPrefab, m_QuestParent, &UIEndlessQuest::Setup);
}

}  // namespace game
