/*
 * Shows the mailbox and a single opened letter, and hands out the reward a letter carries.
 * PopupMail rebuilds its list from MailHandler as it appears and on the CheckMailBox event, with
 * one UIMailItem per letter. An item opens PopupReadMail with the same shared Mail, so a claim
 * made there is seen by both. A letter with no reward left to claim is deleted as it is opened;
 * one with a reward goes when it is claimed, or when the player confirms its deletion.
 */
#include "ui/popups/mail/MailPopups.h"

#include "config/GameData.h"
#include "core/EventManager.h"
#include "core/GUIManager.h"
#include "core/GameManager.h"
#include "core/OpenPopup.h"
#include "core/UIID.h"
#include "engine/app/Platform.h"
#include "engine/scene/Templates.h"
#include "profile/DateTimeManager.h"
#include "profile/MailHandler.h"
#include "profile/ProfileManager.h"
#include "ui/popups/RewardTiles.h"

namespace game {

namespace {

constexpr int kDaysPerMonth = 30, kDaysPerYear = 365;
constexpr int kTextNotice = 123;
constexpr int kTextDeleteWithReward = 5271;

// A letter without a package adds no tiles and leaves the parent as it was.
void AddTiles(const Mail& mail, Ref<Object> tile, Ref<Object> parent) {
    if (!mail.rewardPackage) return;
    for (const auto& item : mail.rewardPackage->m_ItemPackages) AddRewardTile(*item, tile, parent);
}

}  // namespace

void UIMailItem::Describe(Fields<UIMailItem>& fields) {
    fields("m_Title", &UIMailItem::m_Title);
    fields("m_Des", &UIMailItem::m_Des);
    fields("m_TimeAgo", &UIMailItem::m_TimeAgo);
    fields("m_Icon", &UIMailItem::m_Icon);
    fields("m_SpriteIcon", &UIMailItem::m_SpriteIcon);
    fields("itemReward", &UIMailItem::itemReward);
    fields("m_Content", &UIMailItem::m_Content);
    fields("m_BtnClick", &UIMailItem::m_BtnClick);
    fields("m_BtcClaim", &UIMailItem::m_BtcClaim);
}

// Takes the largest unit that is not zero and drops the rest: 400 days give 400 / 365, "1y ago";
// 75 days give 75 / 30, "2mth ago"; 26 hours give "1d ago". Months and years are flat lengths, not
// calendar ones. The absolute value picks the same unit for a date ahead of the clock, whose span
// is negative.
std::string UIMailItem::CalculateSecond(engine::DateTime date) {
    const engine::TimeSpan age = DateTimeManager::UtcNow() - date;
    if (std::abs(age.Days()) >= kDaysPerYear) return std::to_string(age.Days() / kDaysPerYear) + "y ago";
    if (std::abs(age.Days()) >= kDaysPerMonth) return std::to_string(age.Days() / kDaysPerMonth) + "mth ago";
    if (age.Days() != 0) return std::to_string(age.Days()) + "d ago";
    if (age.Hours() != 0) return std::to_string(age.Hours()) + "h ago";
    if (age.Minutes() != 0) return std::to_string(age.Minutes()) + "m ago";
    return std::to_string(age.Seconds()) + "s ago";
}

void UIMailItem::WhenStarted() {
    // This button deletes, whatever its name says; claiming is done in PopupReadMail.
    GUIManager::AddClickEvent(m_BtcClaim, this, &UIMailItem::OnDelete);
    GUIManager::AddClickEvent(m_BtnClick, this, &UIMailItem::OpenMailDetail);
}

void UIMailItem::Setup(std::shared_ptr<Mail> mail) {
    m_Mail = std::move(mail);
    m_Title->SetText(m_Mail->title);
    m_Des->SetText(m_Mail->description);
    m_TimeAgo->SetText(CalculateSecond(m_Mail->date));
    // The test becomes the index, 0 or 1, so the list needs two sprites; `at` throws if it is
    // shorter.
    m_Icon->SetSprite(m_SpriteIcon.at(m_Mail->rewardPackage != nullptr));
    // Nothing is cleared first, so a second Setup on the same item would add its tiles twice.
    // PopupMail creates a fresh item for each letter.
    AddTiles(*m_Mail, itemReward, m_Content);
}

void UIMailItem::OpenMailDetail() {
    // The popup holds its own share of the letter, which keeps it valid after the deletion below.
    OpenPrepared<PopupReadMail>(UIID::POPUP_READ_MAIL, m_Mail);
    // One with a reward stays until the claim, so that quitting now loses nothing.
    if (!m_Mail->rewardPackage || m_Mail->IsClaimed) DeleteMail();
}

void UIMailItem::DeleteMail() { MailHandler::DeleteMail(m_Mail->m_Id); }

void UIMailItem::OnDelete() {
    if (!m_Mail->rewardPackage || m_Mail->IsClaimed) return DeleteMail();
    // By id: the answer may come after the list has been rebuilt.
    GUIManager::Instance()->ShowMessage(PopupMessageType::YES_NO, GameText(kTextNotice),
                                        GameText(kTextDeleteWithReward),
                                        [id = m_Mail->m_Id] { MailHandler::DeleteMail(id); });
}

void PopupMail::Describe(Fields<PopupMail>& fields) {
    fields.Inherit<UICanvas>();
    fields("m_MailItem", &PopupMail::m_MailItem);
    fields("m_Parent", &PopupMail::m_Parent);
    fields("m_EmptyNotify", &PopupMail::m_EmptyNotify);
}

void PopupMail::WhenCreated() {
    Init(false);
    EventManager::StartListening(Keys::CheckMailBox, this, &PopupMail::OnUpdateUI);
}

void PopupMail::WhenEnabled() {
    OnUpdateUI();
    GameManager::Instance()->IsNeedShowMailNotify = true;
}

void PopupMail::OnUpdateUI() {
    // The old rows go first, or each refresh would add the whole list again.
    RemoveChildren(*m_Parent);
    m_EmptyNotify->SetActive(MailHandler::GetMailList().empty());
    for (const auto& mail : MailHandler::GetMailList())
        engine::Instantiate(m_MailItem, m_Parent)->GetComponent<UIMailItem>()->Setup(mail);
}

void PopupReadMail::Describe(Fields<PopupReadMail>& fields) {
    fields.Inherit<UICanvas>();
    fields("m_Title", &PopupReadMail::m_Title);
    fields("m_Date", &PopupReadMail::m_Date);
    fields("m_Des", &PopupReadMail::m_Des);
    fields("m_ItemMail", &PopupReadMail::m_ItemMail);
    fields("m_ContentMail", &PopupReadMail::m_ContentMail);
    fields("m_BtnClaim", &PopupReadMail::m_BtnClaim);
}

void PopupReadMail::WhenCreated() {
    Init(false);
    GUIManager::AddClickEvent(m_BtnClaim, this, &PopupReadMail::OnClaim);
}

void PopupReadMail::Setup(std::shared_ptr<Mail> mail) {
    m_Mail = std::move(mail);
    m_Title->SetText(m_Mail->title);
    // In the words of the device's language, as the rest of the device writes dates.
    m_Date->SetText(
        engine::Clock::ToLocal(m_Mail->date)
            .ToString("dddd, dd MMMM yyyy HH:mm:ss tt", engine::DateNames::Of(engine::Platform::Language())));
    m_Des->SetText(m_Mail->description);
    // Setup can run again for another letter, whose tiles must not join those of the last one.
    RemoveChildren(*m_ContentMail);
    AddTiles(*m_Mail, m_ItemMail, m_ContentMail);
    UpdateButtons();
}

// The null test covers calls made before Setup, when there is no letter yet and closing must still
// work.
bool PopupReadMail::HasReward() const { return m_Mail && m_Mail->rewardPackage && !m_Mail->IsClaimed; }

void PopupReadMail::UpdateButtons() {
    m_BtnClaim->SetInteractable(HasReward());
    m_ButtonClose->SetInteractable(!HasReward());
}

// The letter is marked as claimed before anything is granted, so a second click stops at the first
// line. The profile is saved after the items are in and the letter is deleted. Updating the
// buttons last turns the claim button off and the close button on.
void PopupReadMail::OnClaim() {
    if (!HasReward()) return;
    m_Mail->SetClaim();
    for (const auto& item : m_Mail->rewardPackage->m_ItemPackages) ProfileManager::Instance()->ProcessItemPack(*item);
    MailHandler::DeleteMail(m_Mail->m_Id);
    ProfileManager::MyProfile().SaveDataToLocal(false);
    ShowGranted(*m_Mail->rewardPackage);
    UpdateButtons();
}

// Refuses to close while a reward waits, which also covers closing by other ways than the disabled
// button.
void PopupReadMail::OnClose() {
    if (!HasReward()) UICanvas::OnClose();
}

}  // namespace game
