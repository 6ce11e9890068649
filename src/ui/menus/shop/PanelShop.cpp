/*
 * Runs the shop page, a vertical scroll of bands with shortcut buttons, and its sale band. Opening
 * the page raises a shop update, which picks the running sale, shows or hides its band and scrolls
 * to the sale or, without one, to the daily ladders. From then on the page watches the scroll
 * position and highlights the matching shortcut, except while a shortcut is scrolling. A sale
 * shifts the bands, so both the scroll targets and the highlight limits depend on m_IsOnSale.
 * Purchases go through the profile manager, while gems earned from a video are credited here.
 */
#include "ui/menus/shop/PanelShop.h"

#include <algorithm>
#include <string>

#include "config/GameData.h"
#include "core/EventManager.h"
#include "core/GUIManager.h"
#include "core/GameManager.h"
#include "core/GameTypes.h"
#include "core/OpenPopup.h"
#include "core/SpriteManager.h"
#include "core/UIID.h"
#include "engine/base/Enum.h"
#include "engine/base/Text.h"
#include "engine/scene/Animator.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "services/RewardAdsManager.h"
#include "services/WatchVideoRewardType.h"
#include "ui/popups/offers/MemberPopups.h"
#include "ui/popups/offers/PopupVipBenefit.h"

namespace game {

namespace {

constexpr int kSuperSaleText = 94, kStarterPackText = 95, kSaleOffText = 96, kEndsInText = 97;
constexpr int kVideoGems = 50, kVideoGemIcons = 6;
constexpr float kScrollSeconds = 0.5f;
// Canvas units scrolled: where the ladders begin, and the later bands counted from there.
constexpr float kLaddersOnSale = 300, kLadders = -100;
// With a sale the gem band begins beyond 300 + 500 = 800 units, without one beyond -100 + 500 =
// 400.
constexpr float kGemBand = 500, kGadiumBand = 2500, kGoldBand = 3100;

// The sales are ranked: a super sale goes before a starter pack, and that before the ordinary
// sale. The ids alone decide, so once SSPID is set the others are not tried. A starter pack id of
// "done" counts as none, and CheckOnSale takes a null result as no sale.
const IAPPackage* FindSale(const PlayerProfile& profile) {
    const auto data = GameData::Instance();
    if (!profile.SSPID.empty()) return data->GetSuperSalePackByProductID(profile.SSPID);
    if (!profile.STID.empty() && profile.STID != "done") return data->GetStarterPackByProductID(profile.STID);
    return data->GetSalePackByProductID(profile.SID);
}

}  // namespace

void PanelShopSale::Describe(Fields<PanelShopSale>& fields) {
    fields("m_Title", &PanelShopSale::m_Title);
    fields("m_TxtEventTime", &PanelShopSale::m_TxtEventTime);
    fields("m_TxtPercentSale", &PanelShopSale::m_TxtPercentSale);
    fields("m_TxtVipPoint", &PanelShopSale::m_TxtVipPoint);
    fields("m_UIItemPackagePrefab", &PanelShopSale::m_UIItemPackagePrefab);
    fields("m_UIItemParent", &PanelShopSale::m_UIItemParent);
    fields.Operation("OnBuy", &PanelShopSale::OnBuy);
}

// Keeps a pointer to the pack, not a copy, so the pack has to outlive the band's use of it; the
// text update, the countdown and OnBuy read it later. A pack of another type than the three below
// leaves the title as it was.
void PanelShopSale::Setup(const IAPPackage& pack) {
    Log::Info("SALE {}", engine::EnumName(pack.iapType));
    pSale = &pack;
    if (pack.iapType == IAP_TYPE::SUPER_SALE) m_Title->SetText(engine::ToUpper(GameText(kSuperSaleText)));
    if (pack.iapType == IAP_TYPE::STARTER_PACK) m_Title->SetText(engine::ToUpper(GameText(kStarterPackText)));
    if (pack.iapType == IAP_TYPE::SALE_OFF) m_Title->SetText(engine::ToUpper(GameText(kSaleOffText)));
    m_TxtVipPoint->SetText(std::to_string(pack.vipPoint) + " VIP POINT");
    m_TxtPercentSale->SetText(std::to_string(pack.salePercent) + "%");
    m_UIItemPackages.Show(pack.GetRewards(), m_UIItemPackagePrefab, m_UIItemParent, &UIItemPackage::Setup);
}

void PanelShopSale::WhenCreated() {
    // The title comes from the game's texts, so a text update repeats the whole Setup once a pack
    // is known.
    EventManager::StartListening(Keys::UpdateText, this, [this] {
        if (pSale) Setup(*pSale);
    });
}

void PanelShopSale::EachFrame() {
    if (pSale)
        m_TxtEventTime->SetText(GameText(kEndsInText) + ": " + ProfileManager::MyProfile().GetSaleCooldownTime());
}

void PanelShopSale::OnBuy() {
    if (pSale) ProfileManager::Instance()->BuySale(*pSale, ProfileManager::SalePlace::Shop);
}

void PanelShop::Describe(Fields<PanelShop>& fields) {
    fields("m_CurrentVIP", &PanelShop::m_CurrentVIP);
    fields("m_NextVIP", &PanelShop::m_NextVIP);
    fields("m_TextTimeToNextAdsGem", &PanelShop::m_TextTimeToNextAdsGem);
    fields("m_Progress", &PanelShop::m_Progress);
    fields("m_ButtonShowBenefit", &PanelShop::m_ButtonShowBenefit);
    fields("m_ButtonWatchVideoGem", &PanelShop::m_ButtonWatchVideoGem);
    fields("m_TextVideoGems", &PanelShop::m_TextVideoGems);
    fields("m_ButtonJuniorPrivilegeCard", &PanelShop::m_ButtonJuniorPrivilegeCard);
    fields("m_ButtonSenoirPrivilegeCard", &PanelShop::m_ButtonSenoirPrivilegeCard);
    fields("m_BtnShortcutSale", &PanelShop::m_BtnShortcutSale);
    fields("m_BtnShortcutAdsPackage", &PanelShop::m_BtnShortcutAdsPackage);
    fields("m_BtnShortcutGem", &PanelShop::m_BtnShortcutGem);
    fields("m_BtnShortcutScrew", &PanelShop::m_BtnShortcutScrew);
    fields("m_BtnShortcutGold", &PanelShop::m_BtnShortcutGold);
    fields("m_RectSale", &PanelShop::m_RectSale);
    fields("m_ShopNotify", &PanelShop::m_ShopNotify);
    fields("m_ShopScrollRect", &PanelShop::m_ShopScrollRect);
    fields("m_UIPanelGoldAdsPackage", &PanelShop::m_UIPanelGoldAdsPackage);
    fields("m_UIPanelFoodAdsPackage", &PanelShop::m_UIPanelFoodAdsPackage);
    fields("m_UIPanelScrewAdsPackage", &PanelShop::m_UIPanelScrewAdsPackage);
    fields.Operation("ShortcutSale", &PanelShop::ShortcutSale);
    fields.Operation("ShortcutAdsPackage", &PanelShop::ShortcutAdsPackage);
    fields.Operation("ShortcutGem", &PanelShop::ShortcutGem);
    fields.Operation("ShortcutScrew", &PanelShop::ShortcutScrew);
    fields.Operation("ShortcutGold", &PanelShop::ShortcutGold);
    fields.Operation("OpenSubscriptionPopup", &PanelShop::OpenSubscriptionPopup);
}

void PanelShop::WhenCreated() {
    // Before any opening of the page, which asks the sale band and the packs alike to look again.
    EventManager::StartListening(Keys::UpdateShop, this, &PanelShop::CheckOnSale);
    m_TextVideoGems->SetText(std::to_string(kVideoGems));
}

void PanelShop::WhenStarted() {
    GUIManager::AddClickEvent(m_ButtonShowBenefit, this, &PanelShop::ShowBenefit);
    GUIManager::AddClickEvent(m_BtnShortcutSale, this, &PanelShop::ShortcutSale);
    GUIManager::AddClickEvent(m_BtnShortcutAdsPackage, this, &PanelShop::ShortcutAdsPackage);
    GUIManager::AddClickEvent(m_BtnShortcutGem, this, &PanelShop::ShortcutGem);
    GUIManager::AddClickEvent(m_BtnShortcutGold, this, &PanelShop::ShortcutGold);
    GUIManager::AddClickEvent(m_BtnShortcutScrew, this, &PanelShop::ShortcutScrew);
    GUIManager::AddClickEvent(m_ButtonJuniorPrivilegeCard, this, &PanelShop::OpenPrivilegePopup);
    GUIManager::AddClickEvent(m_ButtonSenoirPrivilegeCard, this, &PanelShop::OpenSPrivilegePopup);
    GUIManager::AddClickEvent(m_ButtonWatchVideoGem, this, &PanelShop::OnWatchAdsGem);
    EventManager::StartListening(Keys::UpdateVIPShopStatus, this, &PanelShop::UpdateVIPShopStatus);
    EventManager::StartListening(Keys::OpenGoldTab, this, &PanelShop::ShortcutGold);
    EventManager::StartListening(Keys::OpenGemTab, this, &PanelShop::ShortcutGem);
    EventManager::StartListening(Keys::OpenOffersTab, this, &PanelShop::ShortcutAdsPackage);
    EventManager::StartListening(Keys::UpdateAdsPackage, this, &PanelShop::UpdateAdsPackage);
    // A new day replaces the ladders, and yesterday's must not be sold.
    EventManager::StartListening(Keys::NewDay, this,
                                 [this] { EventManager::AddEventNextFrame(this, [this] { UpdateAdsPackage(); }); });
}

// The frame check is turned on first, because the update may start a scroll, which turns it off
// until the scroll ends. Set afterwards, the flag would let the highlight follow the bands passed
// during that scroll.
void PanelShop::Setup() {
    m_IsCheckUpdate = true;
    UITab::Setup();
    Log::Info("Open Shop");
    EventManager::TriggerEvent(Keys::UpdateShop);
    UpdateVIPShopStatus();
    UpdateAdsPackage();
}

// While a shortcut scrolls nothing here runs, so the notice, the video button and its countdown
// also stand still for that half second.
void PanelShop::EachFrame() {
    if (!m_IsCheckUpdate) return;
    const bool hasVideo = ProfileManager::MyProfile().IsGoodToGetAdsGem();
    m_ShopNotify->SetActive(hasVideo);
    ChangeShortcutByAnchorPos();
    m_ButtonWatchVideoGem->SetInteractable(hasVideo);
    m_TextTimeToNextAdsGem->SetActive(!hasVideo);
    if (!hasVideo) m_TextTimeToNextAdsGem->SetText(ProfileManager::MyProfile().GetTimeToNextAdsGem());
}

// A sale gets the band only if the profile is ready to show one, the pack is found and it is no
// double pack. m_IsOnSale has to be set before the scroll starts, since ShortcutAdsPackage picks
// its target by it.
void PanelShop::CheckOnSale() {
    const IAPPackage* pSale = FindSale(ProfileManager::MyProfile());
    m_IsOnSale = ProfileManager::MyProfile().IsReadyShowSale() && pSale && !pSale->IsDoublePack();
    m_RectSale->SetActive(m_IsOnSale);
    m_BtnShortcutSale->SetActive(m_IsOnSale);
    if (!m_IsOnSale) return ShortcutAdsPackage();
    ShortcutSale();
    m_RectSale->Setup(*pSale);
}

// Below the top rank the bar is shown for the rank after the current one, so rank 2 passes 3. At
// the top it is given the rank itself and the next badge is hidden, which keeps rank + 1 from
// going past kMaxVipRank.
void PanelShop::UpdateVIPShopStatus() {
    const int rank = std::clamp(ProfileManager::MyProfile().GetVipRank(), 0, GameData::kMaxVipRank);
    const bool hasNext = rank < GameData::kMaxVipRank;
    ShowVipProgress(*m_Progress, hasNext ? rank + 1 : rank);
    m_CurrentVIP->SetSprite(SpriteManager::Instance()->GetVIPSprite(rank));
    m_NextVIP->SetActive(hasNext);
    if (hasNext) m_NextVIP->SetSprite(SpriteManager::Instance()->GetVIPSprite(rank + 1));
}

void PanelShop::UpdateAdsPackage() {
    const PlayerProfile& profile = ProfileManager::MyProfile();
    m_UIPanelGoldAdsPackage->Setup(profile.ga);
    m_UIPanelFoodAdsPackage->Setup(profile.fa);
    m_UIPanelScrewAdsPackage->Setup(profile.sa);
}

// Positions run from 1 at the top of the page to 0 at the bottom. The sale band takes the top when
// it is shown, so the ladders then lie at 0.9 instead of 1, and the gems at 0.6 instead of 0.7.
void PanelShop::ShortcutSale() { ScrollTo(1, m_BtnShortcutSale); }
void PanelShop::ShortcutAdsPackage() { ScrollTo(m_IsOnSale ? 0.9f : 1, m_BtnShortcutAdsPackage); }
void PanelShop::ShortcutGem() { ScrollTo(m_IsOnSale ? 0.6f : 0.7f, m_BtnShortcutGem); }
void PanelShop::ShortcutScrew() { ScrollTo(0.2f, m_BtnShortcutScrew); }
void PanelShop::ShortcutGold() { ScrollTo(0, m_BtnShortcutGold); }

// The running tween is killed and the view's own movement stopped first, or they would work
// against the new scroll. The frame check stays off until the tween completes, so the highlight
// set here is not replaced by the bands passed on the way.
void PanelShop::ScrollTo(float position, Ref<engine::Button> shortcut) {
    m_IsCheckUpdate = false;
    m_Scroll.Kill();
    m_ShopScrollRect->StopMovement();
    const auto scroll = [this](float value) { m_ShopScrollRect->SetVerticalPosition(value); };
    m_Scroll = engine::Tween::Value(this, m_ShopScrollRect->VerticalPosition(), position, kScrollSeconds, scroll)
                   .OnComplete([this] { m_IsCheckUpdate = true; });
    UpdateAniShortcut(shortcut);
}

// Sets the flag on all five buttons, so that the one selected before is cleared.
void PanelShop::UpdateAniShortcut(Ref<engine::Button> selected) {
    for (const auto& button :
         {m_BtnShortcutSale, m_BtnShortcutAdsPackage, m_BtnShortcutGem, m_BtnShortcutScrew, m_BtnShortcutGold}) {
        button->GetComponent<engine::Animator>()->SetBool("Selected", button == selected);
    }
}

// Limits are tested from the lowest band upward, so the first one passed decides. At y = 600 with
// a sale, past is 300 and the ladders are lit; without one it is 700 and the gems are. At 0 or
// less without a sale the highlight stays as it was.
void PanelShop::ChangeShortcutByAnchorPos() {
    const float past = m_ShopScrollRect->Content().AnchoredPosition().y - (m_IsOnSale ? kLaddersOnSale : kLadders);
    if (past > kGoldBand) return UpdateAniShortcut(m_BtnShortcutGold);
    if (past > kGadiumBand) return UpdateAniShortcut(m_BtnShortcutScrew);
    if (past > kGemBand) return UpdateAniShortcut(m_BtnShortcutGem);
    if (past > 0) return UpdateAniShortcut(m_BtnShortcutAdsPackage);
    if (m_IsOnSale) UpdateAniShortcut(m_BtnShortcutSale);
}

void PanelShop::OnWatchAdsGem() {
    if (!ProfileManager::MyProfile().IsGoodToGetAdsGem()) return;
    RewardAdsManager::Instance()->ShowRewardAds(WatchVideoRewardType::ADS_GEM, this,
                                                [this] { OnWatchAdsGemSuccess(); });
}

void PanelShop::OnWatchAdsGemSuccess() {
    PlayerProfile& profile = ProfileManager::MyProfile();
    // Tested again after the video, as the turn may have been used while it played. The turn is
    // consumed and the gems are added before the one save that stores both.
    if (!profile.IsGoodToGetAdsGem()) return;
    profile.ConsumeAdsGem();
    profile.AddGem(kVideoGems);
    profile.SaveDataToLocal(false);
    GameManager::Instance()->BlowRewardEffect({ItemType::GEM, kVideoGems}, kVideoGemIcons,
                                              m_ButtonWatchVideoGem->Position());
}

void PanelShop::ShowBenefit() { OpenPopup(UIID::POPUP_VIP); }
void PanelShop::OpenPrivilegePopup() { OpenPrepared<PopupPrivilegeCard>(UIID::POPUP_PRIVILEGE_CARD, false); }
void PanelShop::OpenSPrivilegePopup() { OpenPrepared<PopupPrivilegeCard>(UIID::POPUP_PRIVILEGE_CARD, true); }
void PanelShop::OpenSubscriptionPopup() { OpenPrepared<PopupSubscription>(UIID::POPUP_SUBSCRIPTION); }

void PanelShop::OnBuy(const std::string& product) {
    Log::Info("Buy Package privilege {}", product);
    ProfileManager::Instance()->BuyIAP(product);
}

}  // namespace game
