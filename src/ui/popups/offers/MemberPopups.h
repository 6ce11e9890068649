#pragma once

#include <string>

#include "core/UICanvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

/// Offers the monthly membership.
class PopupSubscription : public UICanvas {
public:
    static void Describe(Fields<PopupSubscription>& fields);

    void Setup();
    void OnSubMonth();

private:
    void WhenCreated() override;

    Ref<engine::Button> m_ButtonMonth;
    Ref<engine::Text> m_TextSubscriptionGuide, m_TextPremiumMonthPrice, m_TextReduceCost;
};

/// Offers the junior or the senior privilege card, which pay a reward by mail every day.
class PopupPrivilegeCard : public UICanvas {
public:
    static void Describe(Fields<PopupPrivilegeCard>& fields);

    void Setup(bool isSenior);
    void OnSeniorBuy() { Buy("super_priority"); }
    void OnJuniorBuy() { Buy("priority"); }

private:
    void WhenCreated() override;
    void Buy(std::string productID);

    Ref<Object> m_SeniorPanel, m_JuniorPanel;
    Ref<engine::Button> m_SeniorBuy, m_JuniorBuy;
    Ref<engine::Text> m_JuniorRemainingDays, m_SeniorRemainingDays;
    Ref<Object> m_RewardTile, m_InstantRewards, m_DailyRewards;
};

}  // namespace game
