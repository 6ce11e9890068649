#pragma once

#include <memory>
#include <string>

#include "config/ItemPackage.h"
#include "core/Engine.h"
#include "core/UIProgressBar.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profile/Achievement.h"
#include "profile/EndlessQuest.h"
#include "profile/Quest.h"

namespace game {

/// What the rows of quests and achievements share: a reward, a description, a bar and a claim button.
class GoalRow : public Component {
public:
    static void Describe(Fields<GoalRow>& fields);

    /// The look of a goal that is still open.
    void Reset() { ShowState(false, false); }

protected:
    void ShowGoal(const ItemPackage& reward, std::string_view description);
    void ShowProgress(float share, std::string_view label);
    void ShowState(bool isCompleted, bool isFinished);

    Ref<engine::Image> m_ImgItemReward;
    Ref<engine::Button> m_BtnClaim;

private:
    Ref<engine::Text> m_TxtItemReward, m_TextDescription;
    Ref<UIProgressBar> m_UIProgress;
    Ref<Object> m_ObjFinishChecker;
    Ref<Object> m_ProgressGroup;  ///< Optional: hidden once the goal is finished.
};

/// One of the day's quests.
class UIDailyQuest : public GoalRow {
public:
    static void Describe(Fields<UIDailyQuest>& fields);

    void Setup(std::shared_ptr<Quest> quest);
    void CheckQuestComplete();
    void SetLock(bool isLock) { m_PanelLock->SetActive(isLock); }
    void OnClaim();
    void OnWatchAds();
    static void OnWatchAdsSuccess();

private:
    void WhenStarted() override;

    Ref<engine::Button> m_ButtonWatch;
    Ref<Object> m_PanelLock;
    std::shared_ptr<Quest> m_Quest;
};

/// An achievement at its current level.
class UIAchievement : public GoalRow {
public:
    static void Describe(Fields<UIAchievement>& fields);

    void Setup(std::shared_ptr<Achievement> ac);
    void CheckAchievementComplete();
    void OnClaim();

private:
    void WhenCreated() override;

    std::shared_ptr<Achievement> m_Achievement;
};

/// A milestone of the endless mode.
class UIEndlessQuest : public GoalRow {
public:
    static void Describe(Fields<UIEndlessQuest>& fields);

    void Setup(std::shared_ptr<EndlessQuest> ac);
    void CheckQuestComplete();
    void OnClaim();

private:
    void WhenCreated() override;

    std::shared_ptr<EndlessQuest> m_Quest;
};

}  // namespace game
