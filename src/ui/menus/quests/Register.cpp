/*
 * Registers the quest page's components with the engine in one call; GoalRow is absent, serving
 * here as a base class.
 */
#include "Game.h"
#include "engine/scene/Registry.h"
#include "ui/menus/quests/PanelQuest.h"
#include "ui/menus/quests/QuestRows.h"
#include "ui/menus/quests/UIDailyQuestBonus.h"

namespace game {

void RegisterQuestComponents() {
    engine::Register<PanelQuest, UIDailyQuestTab, UIAchievementTab, UIDailyQuestBonus, UIDailyQuest, UIAchievement,
                     UIEndlessQuest>();
}

}  // namespace game
