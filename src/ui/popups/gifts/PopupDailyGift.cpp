/*
 * Shows the daily gift calendar and pays out the gift of the current day. LoadDailyGift() reads
 * the day from the profile, fills one tile for each pack, and then marks today's tile and scrolls
 * to it; a NewDay event runs it again. A claim goes through today's tile, which pays the pack and
 * updates its own ticks, after which the popup refreshes its buttons. Days count from 1 and tiles
 * from 0, so today's tile is at the day minus 1.
 */
#include "ui/popups/gifts/PopupDailyGift.h"

#include "config/GameData.h"
#include "config/ItemPackage.h"
#include "core/EventManager.h"
#include "core/GUIManager.h"
#include "engine/base/Text.h"
#include "engine/ui/RectTransform.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "services/RewardAdsManager.h"
#include "services/WatchVideoRewardType.h"
#include "ui/popups/RewardTiles.h"

namespace game {

namespace {

constexpr int kResetsInText = 161, kClaimedText = 190;
// Day 13 opens the fourth row of four; earlier days leave the scroll position alone.
constexpr int kCalendarDays = 28, kDaysPerRow = 4, kFirstScrolledDay = 13;

}  // namespace

void UIDailyGiftItem::Describe(Fields<UIDailyGiftItem>& fields) {
    fields("m_FrameImg", &UIDailyGiftItem::m_FrameImg);
    fields("m_ImgItem", &UIDailyGiftItem::m_ImgItem);
    fields("m_SprFrames", &UIDailyGiftItem::m_SprFrames);
    fields("m_TxtAmount", &UIDailyGiftItem::m_TxtAmount);
    fields("m_TxtDay", &UIDailyGiftItem::m_TxtDay);
    fields("m_ResetTime", &UIDailyGiftItem::m_ResetTime);
    fields("m_TickClaimed", &UIDailyGiftItem::m_TickClaimed);
    fields("m_TickMissClaim", &UIDailyGiftItem::m_TickMissClaim);
    fields("m_CursorToday", &UIDailyGiftItem::m_CursorToday);
    fields("m_BlockDayPassed", &UIDailyGiftItem::m_BlockDayPassed);
}

void UIDailyGiftItem::Setup(std::shared_ptr<DailyGiftPack> pack) {
    m_DailyPack = std::move(pack);
    const ItemPackage& item = *m_DailyPack->m_ItemPack;
    // Removes the cursor and the timer first, so a reload leaves them to CheckTodayClaimed() to
    // place.
    SetToday(false, false);
    // Rarities count from 1, so the first frame belongs to rarity 1.
    m_FrameImg->SetSprite(m_SprFrames.at(static_cast<int>(m_DailyPack->m_Rarity) - 1));
    m_TxtAmount->SetText("x" + std::to_string(item.GetAmount()));
    m_TxtDay->SetText("Day " + std::to_string(m_DailyPack->m_DayIndex));
    const auto equipment = EquipmentTypeOf(item.it);
    m_ImgItem->SetSprite(equipment ? SpriteManager::Instance()->GetEquipmentItemSprite(item.i2, *equipment, 1)
                                   : SpriteManager::Instance()->GetItemSprite(item.it));
    CheckClaimed();
}

// With day 5 as the current one, an unclaimed day 3 is blocked and marked as missed, a claimed day
// 3 is blocked and ticked, and an unclaimed day 5 has no mark.
void UIDailyGiftItem::CheckClaimed() {
    const bool isPast = m_DailyPack->m_DayIndex < ProfileManager::MyProfile().CDGI;
    const bool isClaimed = ProfileManager::MyProfile().IsClaimedDailyGift(m_DailyPack->m_DayIndex);
    m_BlockDayPassed->SetActive(isPast);
    m_TickClaimed->SetActive(isClaimed);
    m_TickMissClaim->SetActive(isPast && !isClaimed);
}

void UIDailyGiftItem::SetToday(bool isToday, bool isShowResetTime) {
    m_CursorToday->SetActive(isToday);
    m_ResetTime->SetActive(isShowResetTime);
}

void UIDailyGiftItem::EachFrame() {
    // The countdown text is built just while its label is switched on.
    if (m_ResetTime->GetObject().IsActiveSelf()) m_ResetTime->SetText(PlayerProfile::GetDayResetTime());
}

void UIDailyGiftItem::OnClaim() {
    // Stops a second click from paying the same day twice.
    if (ProfileManager::MyProfile().IsClaimedDailyGift(m_DailyPack->m_DayIndex)) return;
    m_DailyPack->OnClaim();
    // Has to follow the pack's OnClaim(), since it reads the claimed state back from the profile.
    CheckClaimed();
    FlyReward(*m_DailyPack->m_ItemPack, Position());
}

void PopupDailyGift::Describe(Fields<PopupDailyGift>& fields) {
    fields.Inherit<UICanvas>();
    fields("m_DailyGiftPrefab", &PopupDailyGift::m_DailyGiftPrefab);
    fields("m_DailyGiftContents", &PopupDailyGift::m_DailyGiftContents);
    fields("m_GridLayoutGroup", &PopupDailyGift::m_GridLayoutGroup);
    fields("m_TxtResetTime", &PopupDailyGift::m_TxtResetTime);
    fields("m_TxtTotalProcess", &PopupDailyGift::m_TxtTotalProcess);
    fields("m_btClaim", &PopupDailyGift::m_btClaim);
    fields("m_btClaimX2", &PopupDailyGift::m_btClaimX2);
    fields("m_BonusBenefit1", &PopupDailyGift::m_BonusBenefit1);
    fields("m_BonusBenefit2", &PopupDailyGift::m_BonusBenefit2);
    fields("m_BonusBenefit3", &PopupDailyGift::m_BonusBenefit3);
    fields("m_BonusBenefit4", &PopupDailyGift::m_BonusBenefit4);
}

void PopupDailyGift::WhenCreated() {
    Init(false);
    GUIManager::AddClickEvent(m_btClaim, this, &PopupDailyGift::OnClaimDailyGift);
    GUIManager::AddClickEvent(m_btClaimX2, this, &PopupDailyGift::OnClaimX2DailyGift);
    EventManager::StartListening(Keys::NewDay, this, &PopupDailyGift::LoadDailyGift);
}

void PopupDailyGift::Setup() {
    LoadBonusBenefit();
    LoadDailyGift();
}

void PopupDailyGift::LoadBonusBenefit() {
    for (const auto& decoration : {m_BonusBenefit1, m_BonusBenefit2, m_BonusBenefit3, m_BonusBenefit4})
        decoration->SetActive(true);
}

void PopupDailyGift::LoadDailyGift() {
    // Stored first, because both the marking and the scrolling below work from it.
    m_CurrentDailyIndex = ProfileManager::MyProfile().CDGI;
    m_UIDailyGiftItems.Show(GameData::Instance()->GetDailyGiftPack(), m_DailyGiftPrefab, m_DailyGiftContents,
                            &UIDailyGiftItem::Setup);
    // Needs the tiles that Show() has just set up.
    CheckTodayClaimed();
    ChangePositionContent();
}

// The current day must lie between 1 and the number of tiles. An open gift shows the claim button
// and the popup's timer; after the claim both go, and the timer moves to the next day's tile.
void PopupDailyGift::CheckTodayClaimed() {
    const bool isClaimed = ProfileManager::MyProfile().IsClaimedDailyGift(m_CurrentDailyIndex);
    m_UIDailyGiftItems[m_CurrentDailyIndex - 1]->SetToday(true, false);
    m_btClaim->SetActive(!isClaimed);
    m_btClaimX2->SetActive(false);
    m_TxtResetTime->SetActive(!isClaimed);
    // The day's number is also the index of the tile after it: day 5 gives index 5, which is day
    // 6. On the last of 28 days, 28 % 28 is 0, so the timer wraps round to the first tile.
    if (isClaimed) m_UIDailyGiftItems[m_CurrentDailyIndex % m_UIDailyGiftItems.Count()]->SetToday(false, true);
}

void PopupDailyGift::ChangePositionContent() {
    if (m_CurrentDailyIndex < kFirstScrolledDay) return;
    const int rowHeight =
        static_cast<int>(m_GridLayoutGroup->CellSize().y) + static_cast<int>(m_GridLayoutGroup->Spacing().y);
    auto& content = engine::RectTransform::Of(*m_DailyGiftContents);
    // The division comes first and drops the remainder, which keeps the offset on whole rows. For
    // day 13, a cell height of 200 and a spacing of 20, it is 13 / 4 = 3 rows of 220, or 660.
    content.SetAnchoredPosition(Vec2(content.AnchoredPosition().x, m_CurrentDailyIndex / kDaysPerRow * rowHeight));
}

void PopupDailyGift::EachFrame() {
    m_TxtResetTime->SetText(engine::ToUpper(GameText(kResetsInText)) + ": " + PlayerProfile::GetDayResetTime());
    m_TxtTotalProcess->SetText(engine::Format("{0}: {1}/{2}", engine::ToUpper(GameText(kClaimedText)),
                                              ProfileManager::MyProfile().GetTotalDailyClaimed(), kCalendarDays));
}

void PopupDailyGift::OnClaimDailyGift() {
    m_UIDailyGiftItems[m_CurrentDailyIndex - 1]->OnClaim();
    // Runs after the tile's claim, so that it finds the day claimed and hides the button.
    CheckTodayClaimed();
    EventManager::TriggerEvent(Keys::UpdateDailyGiftNotify);
}

void PopupDailyGift::OnClaimX2DailyGift() {
    RewardAdsManager::Instance()->ShowRewardAds(WatchVideoRewardType::X2_DAILY_GIFT, this,
                                                [this] { OnClaimDailyGift(); });
}

}  // namespace game
