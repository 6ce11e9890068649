/*
 * Lists rewards for play time and lets the player claim them. The popup fills its pooled items
 * from the configured packages on every enabling and again on a new day. Each item compares the
 * profile's cot counter with the time its package requires, and shows a tick, a claim button or
 * neither. Claims are written to the profile and read back from it, so the items keep no claimed
 * flag of their own.
 */
#include "ui/popups/gifts/PopupOnlineReward.h"

#include "config/GameData.h"
#include "core/EventManager.h"
#include "core/GUIManager.h"
#include "core/SpriteManager.h"
#include "core/Utilss.h"
#include "engine/base/Text.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"

namespace game {
namespace {

constexpr int kTextTitle = 5449;
constexpr int kTextOnlineTime = 5450;

}  // namespace

void UIOnlineRewardItem::Describe(Fields<UIOnlineRewardItem>& fields) {
    fields("m_TxtAmount", &UIOnlineRewardItem::m_TxtAmount);
    fields("m_TxtTime", &UIOnlineRewardItem::m_TxtTime);
    fields("m_BtnClaim", &UIOnlineRewardItem::m_BtnClaim);
    fields("m_TickClaimed", &UIOnlineRewardItem::m_TickClaimed);
    fields("m_ImgItem", &UIOnlineRewardItem::m_ImgItem);
}

void UIOnlineRewardItem::WhenCreated() {
    // Lets an open list reveal its claim button as soon as a time goal is reached, without a
    // rebuild.
    EventManager::StartListening(Keys::OnlineTimeGoal, this, &UIOnlineRewardItem::CheckReward);
    GUIManager::AddClickEvent(m_BtnClaim, this, &UIOnlineRewardItem::OnClaim);
}

void UIOnlineRewardItem::Setup(const OnlineRewardPackage& pack) {
    // Must come before CheckReward, which reads the id and required time from m_Pack.
    m_Pack = pack;
    m_ImgItem->SetSprite(SpriteManager::Instance()->GetItemSprite(pack.item->it));
    m_TxtAmount->SetText("x" + std::to_string(pack.item->GetAmount()));
    m_TxtTime->SetText(Utilss::GetTimeStringFromSecond2(pack.requiredTime));
    CheckReward();
}

// Reaching the time exactly is enough: with a required time of 300, a counter of 299 fails and 300
// passes.
bool UIOnlineRewardItem::CanClaim() const {
    return !ProfileManager::MyProfile().IsClaimedOnlineRewards(m_Pack.id) &&
           ProfileManager::MyProfile().cot >= m_Pack.requiredTime;
}

// Tick and button are never on together, because CanClaim is false once the reward is claimed.
// Before the time is reached both are off.
void UIOnlineRewardItem::CheckReward() {
    m_TickClaimed->SetActive(ProfileManager::MyProfile().IsClaimedOnlineRewards(m_Pack.id));
    m_BtnClaim->SetActive(CanClaim());
}

// Tests again at the click, since the button may have been drawn from older state. The claim is
// recorded and the item granted before the save, so the saved profile holds both.
void UIOnlineRewardItem::OnClaim() {
    if (CanClaim()) {
        ProfileManager::MyProfile().ClaimOnlineReward(m_Pack.id);
        ProfileManager::Instance()->ProcessItemPack(*m_Pack.item);
        ProfileManager::MyProfile().SaveDataToLocal(false);
    }
    // Runs after a refused click too, which brings a stale button back in line with the profile.
    CheckReward();
}

void PopupOnlineReward::Describe(Fields<PopupOnlineReward>& fields) {
    fields("m_TxtTitle", &PopupOnlineReward::m_TxtTitle);
    fields("m_TxtOnlineTime", &PopupOnlineReward::m_TxtOnlineTime);
    fields("m_BtnClose", &PopupOnlineReward::m_BtnClose);
    fields("m_RootOnlineItems", &PopupOnlineReward::m_RootOnlineItems);
    fields("m_OnlineItemPrefab", &PopupOnlineReward::m_OnlineItemPrefab);
    fields.Operation("Open", &PopupOnlineReward::Open);
}

void PopupOnlineReward::WhenCreated() {
    ShowTitles();
    GUIManager::AddClickEvent(m_BtnClose, this, &PopupOnlineReward::OnClose);
    EventManager::StartListening(Keys::NewDay, this, &PopupOnlineReward::Setup);
    EventManager::StartListening(Keys::UpdateText, this, &PopupOnlineReward::ShowTitles);
}

// Keeps the time label in sTime so that EachFrame need not look it up every frame. After a
// language change it stays in the old language until this runs again.
void PopupOnlineReward::ShowTitles() {
    sTitle = GameText(kTextTitle);
    sTime = GameText(kTextOnlineTime);
    m_TxtTitle->SetText(engine::ToUpper(sTitle));
}

void PopupOnlineReward::Setup() {
    m_OnlineRewardItems.Show(GameData::Instance()->GetOnlineRewardPackages(), m_OnlineItemPrefab, m_RootOnlineItems,
                             &UIOnlineRewardItem::Setup);
}

void PopupOnlineReward::EachFrame() {
    m_TxtOnlineTime->SetText(sTime + ": " + Utilss::GetTextCoolDown2(ProfileManager::MyProfile().cot));
}

}  // namespace game
