/*
 * Sells the monthly membership and the two privilege cards through in-app purchases. In both
 * popups Setup fills the view from the profile and the config, and a button starts the purchase
 * with a callback. They differ in what follows: the membership popup stays open and runs Setup
 * again to show the new state, while the card popup closes. Both callbacks hold a Ref to the popup
 * and test it, since a purchase can outlast the popup.
 */
#include "ui/popups/offers/MemberPopups.h"

#include <algorithm>

#include "config/GameData.h"
#include "config/RewardPackage.h"
#include "core/GUIManager.h"
#include "engine/base/Text.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "ui/popups/RewardTiles.h"

namespace game {

namespace {

// Text IDs of the guide's paragraphs, in the order they are shown.
constexpr int kGuideTexts[] = {220, 221, 222, 223};
constexpr int kMemberText = 225, kJoinText = 5414, kReduceCostText = 113;
// Only fills the placeholder in the text; no price is worked out from it here.
constexpr int kReduceCostPercent = 10;

}  // namespace

void PopupSubscription::Describe(Fields<PopupSubscription>& fields) {
    fields.Inherit<UICanvas>();
    fields("m_ButtonMonth", &PopupSubscription::m_ButtonMonth);
    fields("m_TextSubscriptionGuide", &PopupSubscription::m_TextSubscriptionGuide);
    fields("m_TextPremiumMonthPrice", &PopupSubscription::m_TextPremiumMonthPrice);
    fields("m_TextReduceCost", &PopupSubscription::m_TextReduceCost);
}

void PopupSubscription::WhenCreated() {
    Init(false);
    GUIManager::AddClickEvent(m_ButtonMonth, this, &PopupSubscription::OnSubMonth);
}

// Can be run again at any time, because it sets everything from the current profile. A member sees
// the button disabled and the member text in place of the invitation to join.
void PopupSubscription::Setup() {
    const bool isMember = ProfileManager::MyProfile().IsPremiumMonth();
    m_ButtonMonth->SetInteractable(!isMember);
    m_TextPremiumMonthPrice->SetText(GameText(isMember ? kMemberText : kJoinText));
    std::string guide;
    // Each paragraph ends in a blank line, the last one included.
    for (const int text : kGuideTexts) guide += GameText(text) + "\n\n";
    m_TextSubscriptionGuide->SetText(guide);
    m_TextReduceCost->SetText(engine::Format(GameText(kReduceCostText), kReduceCostPercent));
}

void PopupSubscription::OnSubMonth() {
    // Checks membership again at the tap, so that a member does not start a second purchase.
    if (IsClosing || ProfileManager::MyProfile().IsPremiumMonth()) return;
    ProfileManager::Instance()->BuyIAP(kPremiumMonthProduct, [self = Ref(this)] {
        // The store may answer after the popup is gone, so the reference is tested before the view
        // is redrawn.
        if (self) self->Setup();
    });
}

void PopupPrivilegeCard::Describe(Fields<PopupPrivilegeCard>& fields) {
    fields.Inherit<UICanvas>();
    fields("m_SeniorPanel", &PopupPrivilegeCard::m_SeniorPanel);
    fields("m_JuniorPanel", &PopupPrivilegeCard::m_JuniorPanel);
    fields("m_SeniorBuy", &PopupPrivilegeCard::m_SeniorBuy);
    fields("m_JuniorBuy", &PopupPrivilegeCard::m_JuniorBuy);
    fields("m_JuniorRemainingDays", &PopupPrivilegeCard::m_JuniorRemainingDays);
    fields("m_SeniorRemainingDays", &PopupPrivilegeCard::m_SeniorRemainingDays);
    fields("m_RewardTile", &PopupPrivilegeCard::m_RewardTile);
    fields("m_InstantRewards", &PopupPrivilegeCard::m_InstantRewards);
    fields("m_DailyRewards", &PopupPrivilegeCard::m_DailyRewards);
}

void PopupPrivilegeCard::WhenCreated() {
    Init(false);
    GUIManager::AddClickEvent(m_SeniorBuy, this, &PopupPrivilegeCard::OnSeniorBuy);
    GUIManager::AddClickEvent(m_JuniorBuy, this, &PopupPrivilegeCard::OnJuniorBuy);
}

// One popup serves both cards: the flag picks the panel, the instant pack and the daily pack.
void PopupPrivilegeCard::Setup(bool isSenior) {
    const PlayerProfile& profile = ProfileManager::MyProfile();
    m_SeniorPanel->SetActive(isSenior);
    m_JuniorPanel->SetActive(!isSenior);
    // Both counters are filled whichever panel is shown; the other one is simply hidden with its
    // panel.
    m_JuniorRemainingDays->SetText(std::to_string(profile.pcrw));
    m_SeniorRemainingDays->SetText(std::to_string(profile.spcrw));

    // Replaces the tiles of one row. The old ones are removed before the check for a missing pack,
    // so such a pack leaves the row empty and not filled with the tiles of an earlier Setup.
    const auto list = [this](const std::shared_ptr<RewardPackage>& rewards, Ref<Object> parent) {
        RemoveChildren(*parent);
        if (!rewards) return;
        for (const auto& item : rewards->m_ItemPackages) AddRewardTile(*item, m_RewardTile, parent);
    };
    const auto data = GameData::Instance();
    list(isSenior ? data->GetSeniorPrivilegeInstantlyPack() : data->GetPrivilegeInstantlyPack(), m_InstantRewards);
    // Rank 0 has no daily pack, but the card's own points lift its buyer out of it.
    list(
        isSenior ? data->GetSeniorPrivilegeDailyPack(std::max(profile.GetVipRank(), 1)) : data->GetPrivilegeDailyPack(),
        m_DailyRewards);
}

// Shared by both buttons, which differ only in the product ID.
void PopupPrivilegeCard::Buy(std::string productID) {
    if (IsClosing) return;
    ProfileManager::Instance()->BuyIAP(std::move(productID), [self = Ref(this)] {
        // Closing is enough here, as the next Setup reads the remaining days afresh.
        if (self) self->OnClose();
    });
}

}  // namespace game
