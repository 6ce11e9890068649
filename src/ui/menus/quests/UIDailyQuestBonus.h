#pragma once

#include <vector>

#include "config/ItemPackage.h"
#include "core/Engine.h"
#include "core/UIProgressBar.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

/// The streak bar, which pays a bonus for every second daily quest claimed.
class UIDailyQuestBonus : public Component {
public:
    static void Describe(Fields<UIDailyQuestBonus>& fields);

    void Setup();
    void LoadProgress();
    void LoadRewardInfo();
    void LoadProgressAfferClaimed();
    void ReloadUI() { LoadProgressAfferClaimed(); }
    void ResetUI();
    /// Grants each step that has been reached and not yet paid today.
    void CheckClaimReward();

private:
    void EachFrame() override;
    void ShowMarks(int claimed);

    Ref<UIProgressBar> m_UIProgress;
    std::vector<Ref<Object>> m_ObjFinishChecker;
    std::vector<Ref<engine::Image>> m_ImgItemRewards;
    std::vector<Ref<engine::Text>> m_TxtItemRewardsAmount;
    Ref<engine::Text> m_TxtResetTime;
    ItemPackages m_Rewards;
    int m_TotalQuestFinsh = 0;
};

}  // namespace game
