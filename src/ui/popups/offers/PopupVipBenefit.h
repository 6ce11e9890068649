#pragma once

#include "core/UICanvas.h"
#include "core/UIProgressBar.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "ui/menus/widgets/ScrollSnapRect.h"

namespace game {

/// Fills the bar with the player's points on the way from the rank below to that one.
void ShowVipProgress(UIProgressBar& bar, int rank);

/// Shows the VIP ranks a page at a time, and pays each rank's reward once.
class PopupVipBenefit : public UICanvas {
public:
    static void Describe(Fields<PopupVipBenefit>& fields);

    void Setup();
    void OnNextVip();
    void OnPreviousVip();
    void OnClaimVip();
    void OnOpenPrivilegeSenior();
    void UpdateVipBenefits(bool needRefresh);

private:
    void WhenCreated() override;
    void WhenEnabled() override { Setup(); }
    void EachFrame() override { FollowScroller(); }
    void FollowScroller();
    bool CanClaim() const;
    void UpdateVipBenefitRewards();
    void UpdateVipBenefitInfos();

    Ref<engine::Text> m_TxtVipCurrent;
    Ref<ScrollSnapRect> m_ScrollSnapRect;  ///< The ranks' badges, a page each.
    Ref<engine::Button> m_BtnNextVip, m_BtnPreviousVip, m_BtnClaim, m_PrivilegeButton;
    Ref<UIProgressBar> m_Progress;
    Ref<Object> m_ItemReward, m_RewardParent, m_ItemBenefit, m_BenefitParent;
    Ref<engine::GridLayout> m_Grid;
    int m_CurrentVip = 1;
};

}  // namespace game
