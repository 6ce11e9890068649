/*
 * Runs a ladder of offers that are paid for with gold, gems or a watched video. The panel gives
 * its cards one shared ladder and an index each, and a card asks the ladder for its state every
 * frame, so a purchase on one card shows on the others without any message between them. Both ways
 * to pay end in OnBuySuccess, which moves the ladder on, grants the items, saves and logs.
 */
#include "ui/menus/shop/AdsLadder.h"

#include "config/GameData.h"
#include "core/BigNumber.h"
#include "core/GUIManager.h"
#include "core/SpriteManager.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "services/AnalysticManager.h"
#include "services/RewardAdsManager.h"
#include "services/WatchVideoRewardType.h"

namespace game {

namespace {

constexpr int kResetsInText = 161;

/// A label and what it names, a space apart. A label that ends in a space of its own, as French ones that are also
/// set before a colon do, takes no second one.
std::string LabelFollowedBy(std::string label, std::string_view value) {
    // A plain space, a no-break space and a narrow no-break one. They are compared as strings
    // because the last two take several bytes in UTF-8. The label "Ends" with "5h" gives "Ends
    // 5h", and "Ends " gives the same.
    constexpr std::string_view kSpaces[] = {" ", "\u00A0", "\u202F"};
    if (std::ranges::none_of(kSpaces, [&](std::string_view space) { return label.ends_with(space); })) label += ' ';
    return label.append(value);
}

}  // namespace

void UIAdsPackage::Describe(Fields<UIAdsPackage>& fields) {
    fields("m_UIItem", &UIAdsPackage::m_UIItem);
    fields("m_TextPrice", &UIAdsPackage::m_TextPrice);
    fields("m_TextTime", &UIAdsPackage::m_TextTime);
    fields("m_ButtonBuy", &UIAdsPackage::m_ButtonBuy);
    fields("m_ButtonWatch", &UIAdsPackage::m_ButtonWatch);
    fields("m_ImageCurrency", &UIAdsPackage::m_ImageCurrency);
    fields("m_Ticked", &UIAdsPackage::m_Ticked);
    fields("m_PanelWaitingTime", &UIAdsPackage::m_PanelWaitingTime);
    fields("m_AdsPackageType", &UIAdsPackage::m_AdsPackageType);
}

void UIAdsPackage::WhenCreated() {
    GUIManager::AddClickEvent2(m_ButtonBuy, [self = Ref(this)] { self->OnBuy(); });
    GUIManager::AddClickEvent2(m_ButtonWatch, [self = Ref(this)] { self->OnWatch(); });
}

void UIAdsPackage::Setup(std::shared_ptr<AdsPackage> ladder, int index) {
    // Has to be read before the ladder is moved into the member, which leaves the parameter empty.
    // An index beyond the offers throws here.
    m_AdsSalePackage = ladder->GetAdsSalePackages().at(index);
    m_Ladder = std::move(ladder);
    m_Index = index;
    m_UIItem->Setup(m_AdsSalePackage.ip);
    m_TextPrice->SetText(std::to_string(m_AdsSalePackage.p));
    // An offer paid by video matches neither line and leaves the icon alone; EachFrame hides its
    // buy button in favour of the watch button.
    if (m_AdsSalePackage.cy == Currency::GOLD) m_ImageCurrency->SetSprite(SpriteManager::Instance()->m_GoldIcon);
    if (m_AdsSalePackage.cy == Currency::GEM) m_ImageCurrency->SetSprite(SpriteManager::Instance()->m_GemIcon);
}

void UIAdsPackage::EachFrame() {
    // A card that has not been set up has no state to show.
    if (!m_Ladder) return;
    using enum AdsPackageState;
    const AdsPackageState state = m_Ladder->GetState(m_Index);
    // A locked offer still shows its button, greyed out, while a bought one shows the tick and a
    // waiting one the time left.
    const bool showsButton = state == ACTIVE || state == LOCKED;
    const bool isVideo = m_AdsSalePackage.cy == Currency::ADS;
    m_ButtonBuy->SetActive(showsButton && !isVideo);
    // Checked every frame, so the button follows the player's balance as it changes elsewhere.
    m_ButtonBuy->SetInteractable(state == ACTIVE && IsAffordable());
    m_ButtonWatch->SetActive(showsButton && isVideo);
    m_ButtonWatch->SetInteractable(state == ACTIVE);
    m_Ticked->SetActive(state == BOUGHT);
    m_PanelWaitingTime->SetActive(state == WAITING);
    if (state == WAITING) m_TextTime->SetText(m_Ladder->GetCurrentReloadTime());
}

bool UIAdsPackage::IsOnOffer() const { return m_Ladder && m_Ladder->GetState(m_Index) == AdsPackageState::ACTIVE; }

// False for a video offer, which therefore can't be had through OnBuy.
bool UIAdsPackage::IsAffordable() const {
    if (m_AdsSalePackage.cy == Currency::GOLD)
        return ProfileManager::MyProfile().IsEnoughGold(BigNumber(m_AdsSalePackage.p));
    return m_AdsSalePackage.cy == Currency::GEM && ProfileManager::MyProfile().IsEnoughtGem(m_AdsSalePackage.p);
}

void UIAdsPackage::OnBuy() {
    // Checked again at the tap, as the button shows the state of the last frame drawn.
    if (!IsOnOffer() || !IsAffordable()) return;
    if (m_AdsSalePackage.cy == Currency::GOLD) {
        ProfileManager::MyProfile().ConsumeGold(BigNumber(m_AdsSalePackage.p));
    } else {
        // What is left here is gems, since IsAffordable has turned down any other currency but
        // gold.
        ProfileManager::MyProfile().ConsumeGem(m_AdsSalePackage.p);
    }
    OnBuySuccess();
}

void UIAdsPackage::OnWatch() {
    if (!IsOnOffer()) return;
    RewardAdsManager::Instance()->ShowRewardAds(WatchVideoRewardType::ADS_PACKAGE, this, [this] { OnWatchSuccess(); });
}

// The ladder may have changed while the video ran, so the offer has to be active still for the
// reward to be given.
void UIAdsPackage::OnWatchSuccess() {
    if (IsOnOffer()) OnBuySuccess();
}

void UIAdsPackage::OnBuySuccess() {
    // Takes no index, so the callers first make sure that this card's offer is the active one.
    m_Ladder->BoughtPackage();
    ProfileManager::Instance()->ProcessItemPack(*m_AdsSalePackage.ip);
    // Comes after both the ladder's step and the grant, so that one save holds the two together.
    ProfileManager::MyProfile().SaveDataToLocal(false);
    AnalysticManager::Instance()->LogWatchAdsPackage(m_AdsPackageType);
}

void UIPanelAdsPackage::Describe(Fields<UIPanelAdsPackage>& fields) {
    fields("m_UIAdsPackages", &UIPanelAdsPackage::m_UIAdsPackages);
    fields("m_TextTimeToNextDay", &UIPanelAdsPackage::m_TextTimeToNextDay);
}

// A null ladder counts as no offers and hides every card. With 3 offers and 5 cards, cards 0 to 2
// are filled and 3 and 4 hidden; offers beyond the last card are not shown.
void UIPanelAdsPackage::Setup(const std::shared_ptr<AdsPackage>& ladder) {
    const auto offers = ladder ? std::ssize(ladder->GetAdsSalePackages()) : 0;
    for (int i = 0; i < std::ssize(m_UIAdsPackages); ++i) {
        m_UIAdsPackages[i]->SetActive(i < offers);
        if (i < offers) m_UIAdsPackages[i]->Setup(ladder, i);
    }
}

void UIPanelAdsPackage::EachFrame() {
    // Set every frame to keep the countdown running.
    m_TextTimeToNextDay->SetText(LabelFollowedBy(GameText(kResetsInText), PlayerProfile::GetDayResetTime()));
}

}  // namespace game
