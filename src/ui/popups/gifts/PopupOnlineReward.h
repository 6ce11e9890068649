#pragma once

#include <string>

#include "config/RewardRecords.h"
#include "core/Engine.h"
#include "core/MiniPool.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

/// A gift for having played for a while today.
class UIOnlineRewardItem : public Component {
public:
    static void Describe(Fields<UIOnlineRewardItem>& fields);

    void Setup(const OnlineRewardPackage& pack);
    void CheckReward();
    void OnClaim();

private:
    void WhenCreated() override;
    bool CanClaim() const;

    Ref<engine::Text> m_TxtAmount, m_TxtTime;
    Ref<engine::Button> m_BtnClaim;
    Ref<Object> m_TickClaimed;
    Ref<engine::Image> m_ImgItem;
    OnlineRewardPackage m_Pack;
};

/// The list of today's rewards for time spent in the game.
class PopupOnlineReward : public Component {
public:
    static void Describe(Fields<PopupOnlineReward>& fields);

    void Setup();
    void Open() { SetActive(true); }
    void OnClose() { SetActive(false); }

private:
    void WhenCreated() override;
    void WhenEnabled() override { Setup(); }
    void EachFrame() override;
    /// The panel's own words, in the player's language, which it follows when he changes it.
    void ShowTitles();

    Ref<engine::Text> m_TxtTitle, m_TxtOnlineTime;
    Ref<engine::Button> m_BtnClose;
    Ref<Object> m_RootOnlineItems, m_OnlineItemPrefab;
    MiniPool<UIOnlineRewardItem> m_OnlineRewardItems;
    std::string sTitle, sTime;
};

}  // namespace game
