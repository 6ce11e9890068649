/*
 * Pages through the VIP ranks, showing the progress, benefits and reward of one rank at a time,
 * and pays out a reward on request. The scroller decides which rank is shown: m_CurrentVip follows
 * its page, and the rest of the view is drawn from m_CurrentVip. A change of rank rebuilds the
 * tiles and texts, while a claim or an outside event refreshes only the bar, title and claim
 * button. Ranks count from 1 and scroller pages from 0.
 */
#include "ui/popups/offers/PopupVipBenefit.h"

#include <algorithm>

#include "config/GameData.h"
#include "config/ItemPackage.h"
#include "core/EventManager.h"
#include "core/GUIManager.h"
#include "core/OpenPopup.h"
#include "core/UIID.h"
#include "engine/base/Text.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "ui/popups/RewardTiles.h"
#include "ui/popups/offers/MemberPopups.h"

namespace game {

namespace {

constexpr float kPopSeconds = 0.5f;
// Up to three rewards get large tiles, and four or five get small ones.
constexpr size_t kMostLargeTiles = 3, kMostSmallTiles = 5;
constexpr float kLargeTile = 135, kSmallTile = 100;

}  // namespace

// Measures progress within one rank's span. With bounds of 100 and 300, a profile value of 150
// gives 50 of 200, so the bar stands at 0.25 and reads "50/200". The upper bound must lie above
// the lower one, as the span is the divisor.
void ShowVipProgress(UIProgressBar& bar, int rank) {
    const int lower = GameData::Instance()->GetVIPLowerBound(rank - 1);
    const int span = GameData::Instance()->GetVIPUpperBound(rank) - lower;
    // The clamp keeps other ranks' pages in range: with the same bounds, 20 shows as 0/200 and 500
    // as 200/200.
    const int done = std::clamp(ProfileManager::MyProfile().vp, lower, lower + span) - lower;
    bar.SetProgress(static_cast<float>(done) / static_cast<float>(span));
    bar.SetTextProgress(engine::Format("{0}/{1}", done, span));
}

void PopupVipBenefit::Describe(Fields<PopupVipBenefit>& fields) {
    fields.Inherit<UICanvas>();
    fields("m_TxtVipCurrent", &PopupVipBenefit::m_TxtVipCurrent);
    fields("m_ScrollSnapRect", &PopupVipBenefit::m_ScrollSnapRect);
    fields("m_BtnNextVip", &PopupVipBenefit::m_BtnNextVip);
    fields("m_BtnPreviousVip", &PopupVipBenefit::m_BtnPreviousVip);
    fields("m_BtnClaim", &PopupVipBenefit::m_BtnClaim);
    fields("m_PrivilegeButton", &PopupVipBenefit::m_PrivilegeButton);
    fields("m_Progress", &PopupVipBenefit::m_Progress);
    fields("m_ItemReward", &PopupVipBenefit::m_ItemReward);
    fields("m_RewardParent", &PopupVipBenefit::m_RewardParent);
    fields("m_ItemBenefit", &PopupVipBenefit::m_ItemBenefit);
    fields("m_BenefitParent", &PopupVipBenefit::m_BenefitParent);
    fields("m_Grid", &PopupVipBenefit::m_Grid);
}

void PopupVipBenefit::WhenCreated() {
    Init(false);
    GUIManager::AddClickEvent(m_BtnNextVip, this, &PopupVipBenefit::OnNextVip);
    GUIManager::AddClickEvent(m_BtnPreviousVip, this, &PopupVipBenefit::OnPreviousVip);
    GUIManager::AddClickEvent(m_BtnClaim, this, &PopupVipBenefit::OnClaimVip);
    // This button is optional: a layout without it still works.
    if (m_PrivilegeButton) GUIManager::AddClickEvent(m_PrivilegeButton, this, &PopupVipBenefit::OnOpenPrivilegeSenior);
    // Passes false because the rank on show has not changed, so its tiles can stay.
    EventManager::StartListening(Keys::UpdateVipBenefits, this, [this] { UpdateVipBenefits(false); });
}

void PopupVipBenefit::Setup() {
    // A player of rank 0 has no page, so the popup opens on rank 1.
    m_CurrentVip = std::clamp(ProfileManager::MyProfile().GetVipRank(), 1, GameData::kMaxVipRank);
    // Rank 3 is page 2. It is set before the scroller's own Setup, which comes next.
    m_ScrollSnapRect->startingPage = m_CurrentVip - 1;
    m_ScrollSnapRect->Setup();
    UpdateVipBenefits(true);
}

void PopupVipBenefit::OnNextVip() {
    m_ScrollSnapRect->NextScreen();
    FollowScroller();
}

void PopupVipBenefit::OnPreviousVip() {
    m_ScrollSnapRect->PreviousScreen();
    FollowScroller();
}

// Runs in every frame and after each arrow tap, so a page change is noticed however it came about.
void PopupVipBenefit::FollowScroller() {
    const int rank = m_ScrollSnapRect->CurrentPage() + 1;
    // Without this exit the tiles would be rebuilt in every frame and their entrance would never
    // finish.
    if (rank == m_CurrentVip) return;
    m_CurrentVip = rank;
    UpdateVipBenefits(true);
}

// Reaching a rank keeps the lower ones claimable: a player of rank 3 can claim 1, 2 and 3, once
// each.
bool PopupVipBenefit::CanClaim() const {
    return ProfileManager::MyProfile().GetVipRank() >= m_CurrentVip &&
           !ProfileManager::MyProfile().IsVIPRewardRecievied(m_CurrentVip);
}

// Pass true only when the rank on show has changed. A rebuild replays the entrance of the tiles,
// which would be out of place after a claim.
void PopupVipBenefit::UpdateVipBenefits(bool needRefresh) {
    if (needRefresh) {
        UpdateVipBenefitRewards();
        UpdateVipBenefitInfos();
    }
    ShowVipProgress(*m_Progress, m_CurrentVip);
    m_TxtVipCurrent->SetText("VIP " + std::to_string(m_CurrentVip));
    m_BtnClaim->SetInteractable(CanClaim());
}

void PopupVipBenefit::UpdateVipBenefitRewards() {
    RemoveChildren(*m_RewardParent);
    const ItemPackages& items = GameData::Instance()->GetVIPdata(m_CurrentVip)->m_listPacks;
    // Three items give cells of 135, four or five give 100; a longer list leaves the cell size as
    // it is.
    if (items.size() <= kMostSmallTiles)
        m_Grid->SetCellSize(Vec2(items.size() <= kMostLargeTiles ? kLargeTile : kSmallTile));
    for (const auto& item : items) {
        const Ref<Object> tile = AddRewardTile(*item, m_ItemReward, m_RewardParent);
        // Starts invisible at scale 0, then grows and fades in over the same half second; OutBack
        // overshoots full size a little before settling.
        tile->SetLocalScale(0);
        engine::Tween::Scale(tile, 1, kPopSeconds).Eased(engine::Ease::OutBack);
        // The result is used unchecked, so the reward tile template must carry a CanvasGroup.
        const auto group = tile->GetComponent<engine::CanvasGroup>();
        group->SetColor({1, 1, 1, 0});
        engine::Tween::Fade(group, 1, kPopSeconds);
    }
}

void PopupVipBenefit::UpdateVipBenefitInfos() {
    RemoveChildren(*m_BenefitParent);
    for (const std::string& benefit : GameData::Instance()->GetVIPdata(m_CurrentVip)->m_listInfors) {
        // The text is looked for among inactive children too, so the template may keep it switched
        // off.
        engine::Instantiate(m_ItemBenefit, m_BenefitParent)
            ->GetComponentInChildren<engine::Text>(engine::Include::Inactive)
            ->SetText(benefit);
    }
}

void PopupVipBenefit::OnClaimVip() {
    // The button is already disabled when nothing can be claimed; this check also covers calls
    // that do not come from it.
    if (!CanClaim()) return;
    // Marked as received before the items are granted, so that a call arriving in between is
    // refused by CanClaim.
    ProfileManager::MyProfile().SetRewardRecieved(m_CurrentVip);
    const ItemPackages& items = GameData::Instance()->GetVIPdata(m_CurrentVip)->m_listPacks;
    for (const auto& item : items) ProfileManager::Instance()->ProcessItemPack(*item);
    // One save after the loop stores the mark and the items together.
    ProfileManager::MyProfile().SaveDataToLocal(false);
    ShowGranted({"VIP Benefit", engine::Format("VIP {0} Reward!!!", m_CurrentVip), items});
    UpdateVipBenefits(false);
}

// The flag selects the senior card.
void PopupVipBenefit::OnOpenPrivilegeSenior() { OpenPrepared<PopupPrivilegeCard>(UIID::POPUP_PRIVILEGE_CARD, true); }

}  // namespace game
