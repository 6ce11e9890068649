/*
 * Lists the rewards of a match, each with at most one tag. Setup hands them to a pool of rows; for
 * each reward its callback works out the tag with TagOf and lets the row show it beside the item.
 */
#include "ui/menus/widgets/UIEndgameRewards.h"

#include "core/GameTypes.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "ui/menus/widgets/UIItemReward.h"

namespace game {
namespace {

// What the match writes into a level reward's `i4`.
constexpr int kFirstClearMark = 100;
constexpr int kWinMark = 200;

}  // namespace

void UIEndgameReward::Describe(Fields<UIEndgameReward>& fields) {
    fields("m_UIItemReward", &UIEndgameReward::m_UIItemReward);
    fields("m_TextFirstTime", &UIEndgameReward::m_TextFirstTime);
    fields("m_TextWinLevelReward", &UIEndgameReward::m_TextWinLevelReward);
    fields("m_ImagePremium", &UIEndgameReward::m_ImagePremium);
}

// Sets all three tags each time, so a row that is filled again keeps no old one. None hides them
// all.
void UIEndgameReward::Setup(const ItemPackage& ip, RewardTag type) {
    m_TextFirstTime->SetActive(type == RewardTag::FirstClear);
    m_TextWinLevelReward->SetActive(type == RewardTag::Win);
    m_ImagePremium->SetActive(type == RewardTag::Premium);
    m_UIItemReward->Setup(ip);
}

void UIEndgameRewards::Describe(Fields<UIEndgameRewards>& fields) {
    fields("m_UIRewardParent", &UIEndgameRewards::m_UIRewardParent);
    fields("m_UIRewardPrefab", &UIEndgameRewards::m_UIRewardPrefab);
}

// The marks come before the premium test: a premium member's gold with mark 100 is tagged
// FirstClear, and only unmarked gold gets Premium. Membership is read when the row is filled, not
// from the reward.
RewardTag UIEndgameRewards::TagOf(const ItemPackage& reward) {
    if (reward.i4 == kFirstClearMark) return RewardTag::FirstClear;
    if (reward.i4 == kWinMark) return RewardTag::Win;
    return reward.it == ItemType::GOLD && ProfileManager::MyProfile().IsPremiumMember() ? RewardTag::Premium
                                                                                        : RewardTag::None;
}

void UIEndgameRewards::Setup(const ItemPackages& rewards) {
    m_UIRewards.Show(rewards, m_UIRewardPrefab, m_UIRewardParent,
                     [](UIEndgameReward& row, const auto& reward) { row.Setup(*reward, TagOf(*reward)); });
}

}  // namespace game
