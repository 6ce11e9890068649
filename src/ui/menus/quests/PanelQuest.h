#pragma once

#include <vector>

#include "core/Engine.h"
#include "core/MiniPool.h"
#include "core/SpriteManager.h"
#include "core/UITab.h"
#include "engine/ui/Button.h"
#include "ui/menus/quests/QuestRows.h"
#include "ui/menus/quests/UIDailyQuestBonus.h"

namespace game {

/// The list of the day's quests, under their streak bar.
class UIDailyQuestTab : public Component {
public:
    static void Describe(Fields<UIDailyQuestTab>& fields);

    void Setup();
    void OnClaimDailyQuest() { m_UIDailyQuestBonus->LoadProgressAfferClaimed(); }
    void OnResetDailyQuest();

private:
    void WhenStarted() override;

    Ref<Object> m_UIDailyQuestParent, m_UIDailyQuestPrefab;
    Ref<UIDailyQuestBonus> m_UIDailyQuestBonus;
    MiniPool<UIDailyQuest> m_UIDailyQuestPool;
};

/// The list of achievements.
class UIAchievementTab : public Component {
public:
    static void Describe(Fields<UIAchievementTab>& fields);

    void Setup();

private:
    Ref<Object> m_UIAchievementParent, m_UIAchievementPrefab;
    MiniPool<UIAchievement> m_UIAchievementPool;
};

/// The main menu's page of daily quests and achievements.
class PanelQuest : public UITab {
public:
    static void Describe(Fields<PanelQuest>& fields);

    void Setup() override;
    void OpenQuestTab();
    void OpenAchievementTab();
    void CheckNotify();

private:
    void WhenCreated() override;
    void ShowSubPage(bool isQuests);

    Ref<engine::Button> m_BtnQuestTab, m_BtnAchievementTab;
    std::vector<engine::Sprite> m_SprBtnTab;  ///< Unselected, then selected.
    std::vector<Ref<Object>> m_Notifys;       ///< For quests, then achievements.
    Ref<UIDailyQuestTab> m_UIDailyQuestTab;
    Ref<UIAchievementTab> m_UIAchievementTab;
};

}  // namespace game
