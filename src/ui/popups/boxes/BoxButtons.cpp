/*
 * Takes payment for loot boxes in held boxes, gems or a watched video, and then tells the parent
 * `PopupBox` to start the opening. `WhenStarted` ties the tap to the virtual `OpenBox`, and
 * subclasses supply the box type and the gem price. Stock and gems live in the player's profile,
 * which the single-box buttons read again in every frame. Each path checks that it can pay before
 * it takes anything, and pays before it opens.
 */
#include "ui/popups/boxes/BoxButtons.h"

#include "config/GameData.h"
#include "core/GUIManager.h"
#include "core/GameTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "services/RewardAdsManager.h"
#include "ui/CommonTexts.h"
#include "ui/menus/widgets/ShownPrice.h"
#include "ui/popups/boxes/PopupBox.h"

namespace game {
namespace {

constexpr int kNormalPrice = 50;
constexpr int kEpicPrice = 300;
// Ten boxes for the price of nine: 450 instead of 500, and 2700 instead of 3000.
constexpr int kNormalBatchPrice = 450;
constexpr int kEpicBatchPrice = 2700;

constexpr int kTextMissingGems = 89;

PlayerProfile& Profile() { return ProfileManager::MyProfile(); }

/// Takes normal or epic boxes from the player, if there are that many.
bool TakeBoxes(BoxType type, int count) {
    PlayerProfile& profile = Profile();
    const bool isNormal = type == BoxType::NORMAL;
    // All or nothing: with 9 held and 10 asked for, none are taken. Any type but normal counts as
    // epic here, so callers must not pass others.
    if ((isNormal ? profile.nb : profile.eb) < count) return false;
    isNormal ? profile.ConsumeBoxNormal(count) : profile.ConsumeBoxEpic(count);
    return true;
}

}  // namespace

void UIButtonBox::Describe(Fields<UIButtonBox>& fields) {
    fields("IsOutSide", &UIButtonBox::IsOutSide);
    fields("m_Button", &UIButtonBox::m_Button);
    fields("m_TextAmount", &UIButtonBox::m_TextAmount);
    fields("m_PanelOpen", &UIButtonBox::m_PanelOpen);
    fields("m_PanelOpenByGem", &UIButtonBox::m_PanelOpenByGem);
    fields("IsShowAmount", &UIButtonBox::IsShowAmount);
}

void UIButtonBox::WhenStarted() {
    m_PopupBox = GetComponentInParent<PopupBox>();
    // A price of 0 means that no gems are taken, and so no price is written on the button.
    if (const int price = GemPrice()) ShowPrice(GetObject(), price);
    GUIManager::AddClickEvent(m_Button, [this] {
        // A popup that is fading out still takes taps, but could not show what they paid for.
        if (!m_PopupBox->IsClosing) OpenBox();
    });
}

void UIButtonBox::OpenHeldOrBought(BoxType type, int gemPrice) {
    if (IsOutSide) return m_PopupBox->OpenInner(type);
    // A held box is spent before any gems. When both are short, `CheckGems` has already put up its
    // message, and nothing has been taken.
    if (!TakeBoxes(type, 1)) {
        if (!CheckGems(gemPrice)) return;
        m_PopupBox->Deactive3DObject(true);
        Profile().ConsumeGem(gemPrice);
    }
    m_PopupBox->StartOpen(type);
}

void UIButtonBox::ShowStock(int held) {
    m_TextAmount->SetActive(IsShowAmount || held > 0);
    m_TextAmount->SetText(std::to_string(held));
    // Exactly one of the two panels shows: with 3 held the box panel, with 0 the gem panel.
    m_PanelOpen->SetActive(held > 0);
    m_PanelOpenByGem->SetActive(held <= 0);
}

bool UIButtonBox::CheckGems(int price) {
    if (Profile().IsEnoughtGem(price)) return true;
    Log::Error("Out Of Gem");
    // The callbacks hold the popup rather than this button, since the answer comes later and
    // concerns only the popup.
    const Ref<PopupBox> popup = m_PopupBox;
    popup->Deactive3DObject(false);
    GUIManager::Instance()->ShowMessage(
        PopupMessageType::YES_NO, GameText(kNoticeTextID), GameText(kTextMissingGems),
        [popup] { popup->OnConfirmYes(); }, [popup] { popup->OnConfirmNo(); }, [popup] { popup->OnConfirmOK(); });
    return false;
}

void UIButtonBoxNormal::Describe(Fields<UIButtonBoxNormal>& fields) {
    fields.Inherit<UIButtonBox>();
    fields("m_TxtTimeRefill", &UIButtonBoxNormal::m_TxtTimeRefill);
}

void UIButtonBoxNormal::UpdateUIBox() {
    if (m_TxtTimeRefill) m_TxtTimeRefill->SetText(Profile().GetLootBoxVideoCoolDown());
    ShowStock(Profile().nb);
}

int UIButtonBoxNormal::GemPrice() const { return kNormalPrice; }

void UIButtonBoxNormal::OpenBox() { OpenHeldOrBought(BoxType::NORMAL, GemPrice()); }

void UIButtonBoxEpic::UpdateUIBox() { ShowStock(Profile().eb); }

int UIButtonBoxEpic::GemPrice() const { return kEpicPrice; }

void UIButtonBoxEpic::OpenBox() { OpenHeldOrBought(BoxType::EPIC, GemPrice()); }

void UIButtonBoxLegend::UpdateUIBox() {
    m_TextAmount->SetActive(Profile().lb > 0);
    m_TextAmount->SetText(fmt::format("x{}", Profile().lb));
    m_Button->SetInteractable(Profile().CanOpenLegendBox());
}

void UIButtonBoxLegend::OpenBox() {
    if (IsOutSide) return m_PopupBox->OpenInner(BoxType::LEGEND);
    // There is no gem fallback here, so a tap that cannot be paid for does nothing.
    if (!Profile().CanOpenLegendBox()) return;
    Profile().ConsumeBoxLegend(1);
    m_PopupBox->StartOpen(BoxType::LEGEND);
}

void UIButtonBoxVideo::Describe(Fields<UIButtonBoxVideo>& fields) {
    fields.Inherit<UIButtonBox>();
    fields("m_TxtTimeRefill", &UIButtonBoxVideo::m_TxtTimeRefill);
}

void UIButtonBoxVideo::UpdateBoxUI() {
    m_TxtTimeRefill->SetText(Profile().GetLootBoxVideoCoolDown());
    m_Button->SetInteractable(Profile().IsGoodToWatchLootBoxVideo());
}

void UIButtonBoxVideo::OpenBox() {
    if (!Profile().IsGoodToWatchLootBoxVideo()) return;
    // Nothing is consumed yet; that waits for the success callback, so a video that does not
    // succeed uses up no turn.
    RewardAdsManager::Instance()->ShowRewardAds(WatchVideoRewardType::NORMAL_BOX, this, [this] { OnWatchSuccess(); });
}

void UIButtonBoxVideo::OnWatchSuccess() {
    // Asked again, because the answer may have changed while the video was playing.
    if (!Profile().IsGoodToWatchLootBoxVideo()) return;
    Profile().ConsumeLootBoxVideo();
    m_PopupBox->StartOpen(BoxType::NORMAL);
}

void UIButtonX10::Describe(Fields<UIButtonX10>& fields) {
    fields.Inherit<UIButtonBox>();
    fields("type", &UIButtonX10::type);
    fields("isGem", &UIButtonX10::isGem);
}

// `GemPrice` and `TakeBoxes` treat whatever is not normal as epic, so another type would be
// charged as epic.
void UIButtonX10::Validate() const {
    if (type != BoxType::NORMAL && type != BoxType::EPIC) {
        throw engine::ContentError("only normal and epic boxes open by ten");
    }
}

int UIButtonX10::GemPrice() const {
    if (!isGem) return 0;
    return type == BoxType::NORMAL ? kNormalBatchPrice : kEpicBatchPrice;
}

void UIButtonX10::OpenBox() {
    if (!isGem) {
        // With fewer than ten held the tap does nothing; it does not fall back to gems.
        if (TakeBoxes(type, PopupBox::kBatchSize)) m_PopupBox->StartOpenX10(type);
        return;
    }
    const int price = GemPrice();
    if (!CheckGems(price)) return;
    m_PopupBox->Deactive3DObject(false);
    // Gems are taken only in `Buy`, after the player confirms; declining just gives the popup back
    // the opposite of the value set above.
    GUIManager::Instance()->ShowConfirmConsumeGem([button = Ref(this), price] { button->Buy(price); },
                                                  [popup = m_PopupBox] { popup->Deactive3DObject(true); });
}

void UIButtonX10::Buy(int price) {
    m_PopupBox->Deactive3DObject(true);
    // The balance may have changed while the dialog was open, so the earlier check is not enough.
    if (!Profile().IsEnoughtGem(price)) return;
    Profile().ConsumeGem(price);
    m_PopupBox->StartOpenX10(type);
}

}  // namespace game
