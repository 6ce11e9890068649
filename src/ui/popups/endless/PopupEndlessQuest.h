#pragma once

#include <memory>
#include <vector>

#include "core/MiniPool.h"
#include "core/UICanvas.h"
#include "ui/menus/quests/QuestRows.h"

namespace game {

/// Lists the milestones of the endless mode, each with its progress and its Claim button.
class PopupEndlessQuest : public UICanvas {
public:
    static void Describe(Fields<PopupEndlessQuest>& fields);

    void Setup(const std::vector<std::shared_ptr<EndlessQuest>>& endlessQuests);

private:
    void WhenCreated() override { Init(false); }

    MiniPool<UIEndlessQuest> m_UIEndlessQuests;
    Template m_UIEndlessQuestPrefab;
    Ref<Object> m_QuestParent;
};

}  // namespace game
