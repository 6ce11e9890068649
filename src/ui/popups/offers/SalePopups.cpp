/*
 * Shows the pack that the profile offers now and lets the player buy it. Each enabling, and each
 * OnResetJudgeSale event, asks the subclass's FindPack for the pack, keeps the pointer in pSale
 * and redraws from it. The frame update and the buy button read the same pointer, so both test it
 * for null first.
 */
#include "ui/popups/offers/SalePopups.h"

#include "config/GameData.h"
#include "core/EventManager.h"
#include "core/GUIManager.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"

namespace game {

namespace {

constexpr int kEndsInText = 97;

}  // namespace

void SalePopup::Describe(Fields<SalePopup>& fields) {
    fields.Inherit<UICanvas>();
    fields("m_TxtEventTime", &SalePopup::m_TxtEventTime);
    fields("m_TxtPercentSale", &SalePopup::m_TxtPercentSale);
    fields("m_TxtVipPoint", &SalePopup::m_TxtVipPoint);
    fields("m_TxtTitle", &SalePopup::m_TxtTitle);
    fields("m_BtnBuy", &SalePopup::m_BtnBuy);
    fields("m_UIItemPackagePrefab", &SalePopup::m_UIItemPackagePrefab);
    fields("m_UIItemParent", &SalePopup::m_UIItemParent);
}

void SalePopup::WhenCreated() {
    Init(false);
    GUIManager::AddClickEvent(m_BtnBuy, this, &SalePopup::OnBuy);
    EventManager::StartListening(Keys::OnResetJudgeSale, this, &SalePopup::LoadSalePack);
}

void SalePopup::LoadSalePack() {
    pSale = FindPack();
    // Without a pack the button stops responding and the earlier texts stay, since drawing needs a
    // pack.
    m_BtnBuy->SetInteractable(pSale != nullptr);
    if (pSale) LoadSalePackToView();
}

void SalePopup::LoadSalePackToView() {
    if (m_TxtTitle) m_TxtTitle->SetText(pSale->GetTitle());
    m_TxtVipPoint->SetText(std::to_string(pSale->vipPoint) + " VIP POINT");
    // A salePercent of 30 reads "30% OFF", or "30%" where the subclass changes the suffix.
    m_TxtPercentSale->SetText(std::to_string(pSale->salePercent).append(PercentSuffix()));
    m_UIItemPackages.Show(pSale->GetRewards(), m_UIItemPackagePrefab, m_UIItemParent, &UIItemPackage::Setup);
}

void SalePopup::EachFrame() {
    if (pSale)
        m_TxtEventTime->SetText(GameText(kEndsInText) + ": " + ProfileManager::MyProfile().GetSaleCooldownTime());
}

void SalePopup::OnBuy() {
    // The offer may have changed since it was drawn, so the purchase goes ahead only if a fresh
    // lookup gives the same pack.
    if (IsClosing || !pSale || pSale != FindPack()) return;
    // The popup may be gone when the purchase succeeds, hence the test of the reference.
    ProfileManager::Instance()->BuySale(*pSale, ProfileManager::SalePlace::Popup, [self = Ref(this)] {
        if (self) self->OnBuySuccessCallback();
    });
}

void PopupStarterPack::Describe(Fields<PopupStarterPack>& fields) { fields.Inherit<SalePopup>(); }

const IAPPackage* PopupStarterPack::FindPack() const {
    return GameData::Instance()->GetStarterPackByProductID(ProfileManager::MyProfile().STID);
}

void PopupStarterPack::OnBuySuccessCallback() { OnClose(); }

void PopupSpecialOffer::Describe(Fields<PopupSpecialOffer>& fields) { fields.Inherit<SalePopup>(); }

const IAPPackage* PopupSpecialOffer::FindPack() const {
    return GameData::Instance()->GetSalePackByProductID(ProfileManager::MyProfile().SID);
}

void PopupSpecialOffer::OnBuySuccessCallback() { OnClose(); }

void PopupSuperSale::Describe(Fields<PopupSuperSale>& fields) { fields.Inherit<SalePopup>(); }

const IAPPackage* PopupSuperSale::FindPack() const {
    return GameData::Instance()->GetSuperSalePackByProductID(ProfileManager::MyProfile().SSPID);
}

}  // namespace game
