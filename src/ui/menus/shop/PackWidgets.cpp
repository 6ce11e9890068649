/*
 * Fills the shop's purchase widgets and passes their taps on to the profile manager. A pack widget
 * looks up its product id, puts a running sale pack in its place where one belongs there, and
 * repeats this on each shop update; the recipe list builds such widgets from the catalogue through
 * a pool. The gold trade stands apart: after a confirmation it takes gems and gives gold directly
 * in the profile.
 */
#include "ui/menus/shop/PackWidgets.h"

#include "config/GameData.h"
#include "config/ItemPackage.h"
#include "core/BigNumber.h"
#include "core/EventManager.h"
#include "core/GUIManager.h"
#include "engine/base/Text.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "services/AnalysticManager.h"
#include "ui/popups/RewardTiles.h"

namespace game {

namespace {

constexpr int kVipPointsGainText = 183;
// Both tables are indexed by GoldTradeID, so they need one entry for each of its values, in the
// same order: Trade1 gives 10000 gold for 100 gems, Trade6 gives 7500000 for 30000.
constexpr int kGoldEarns[] = {10000, 150000, 350000, 1000000, 2200000, 7500000};
constexpr int kGemPrices[] = {100, 1000, 2000, 5000, 10000, 30000};

}  // namespace

void UIIAPPackage::Describe(Fields<UIIAPPackage>& fields) {
    fields("m_ProductID", &UIIAPPackage::m_ProductID);
    fields("m_ButtonBuy", &UIIAPPackage::m_ButtonBuy);
    fields("m_ButtonBuyBG", &UIIAPPackage::m_ButtonBuyBG);
    fields("m_TextEarn", &UIIAPPackage::m_TextEarn);
    fields("m_TxtSale", &UIIAPPackage::m_TxtSale);
    fields("m_TextVipPoint", &UIIAPPackage::m_TextVipPoint);
    fields("m_FrameSaleObj", &UIIAPPackage::m_FrameSaleObj);
}

void UIIAPPackage::WhenCreated() {
    GUIManager::AddClickEvent(m_ButtonBuy, this, &UIIAPPackage::OnBuy);
    if (m_ButtonBuyBG) GUIManager::AddClickEvent(m_ButtonBuyBG, this, &UIIAPPackage::OnBuy);
    EventManager::StartListening(Keys::UpdateText, this, &UIIAPPackage::ShowVipPoints);
    // A sale bought, or its quiet time over, changes which pack stands here.
    EventManager::StartListening(Keys::UpdateShop, this, [this] { Setup(); });
    Setup();
}

// Also runs by itself on a text update, when a pack may not have been found, so it checks for one.
void UIIAPPackage::ShowVipPoints() {
    if (!m_IAPPackage || !m_TextVipPoint) return;
    m_TextVipPoint->SetText(engine::Format(GameText(kVipPointsGainText), m_IAPPackage->vipPoint));
}

void UIIAPPackage::Setup() {
    ChoosePack();
    if (!m_IAPPackage) return;
    ShowVipPoints();
    if (m_TextEarn) m_TextEarn->SetText(std::to_string(m_IAPPackage->GetGemEarn()));
    if (m_IAPPackage->isDouble) ShowSale("X2");
}

// Starts from the widget's own pack and lets a sale replace it only when that sale's prime id
// equals m_ProductID; the judge sale is tested first and wins if both match. The label is reset at
// the start, since the widget is set up again on shop updates and may have shown a sale before.
void UIIAPPackage::ChoosePack() {
    const auto data = GameData::Instance();
    PlayerProfile& profile = ProfileManager::MyProfile();
    ShowSale("");
    m_IAPPackage = data->GetIAPPackageByProductID(m_ProductID);
    if (!m_IAPPackage) return;
    // The judge sale rests after a purchase, as its band and popup do; the super sale runs out on its own.
    if (profile.IsReadyShowSale() && data->GetPrimeIdByJudgeSaleID(profile.SID) == m_ProductID) {
        m_IAPPackage = data->GetSalePackByProductID(profile.SID);
        ShowSale("SALE OFF");
    } else if (data->GetPrimeIdBySuperSaleID(profile.SSPID) == m_ProductID) {
        m_IAPPackage = data->GetSuperSalePackByProductID(profile.SSPID);
        ShowSale(std::to_string(m_IAPPackage->salePercent) + "%");
    }
}

void UIIAPPackage::ShowSale(std::string_view label) {
    if (m_FrameSaleObj) m_FrameSaleObj->SetActive(!label.empty());
    if (m_TxtSale) m_TxtSale->SetText(label);
}

void UIIAPPackage::OnBuy() {
    if (!m_IAPPackage) return;
    Log::Info("Buy Package: {}", m_IAPPackage->productID);
    // In place of its own pack it may show a sale, which is bought as in the sales' own places.
    if (m_IAPPackage->productID != m_ProductID)
        return ProfileManager::Instance()->BuySale(*m_IAPPackage, ProfileManager::SalePlace::Shop);
    ProfileManager::Instance()->BuyIAP(m_IAPPackage->productID);
}

void UIIAPPackageRecipe::Describe(Fields<UIIAPPackageRecipe>& fields) {
    fields.Inherit<UIIAPPackage>();
    fields("m_UIItemRecipe", &UIIAPPackageRecipe::m_UIItemRecipe);
}

// The product id goes in first because the base Setup looks the pack up by it. The recipe is then
// read from m_IAPPackage, which may be a sale pack instead of the given one; its first reward has
// to be a recipe.
void UIIAPPackageRecipe::Setup(const IAPPackage* pack) {
    m_ProductID = pack->productID;
    UIIAPPackage::Setup();
    const ItemPackage& recipes = *m_IAPPackage->GetRewards().at(0);
    m_UIItemRecipe->Setup({recipes.GetRecipe()->tp, recipes.GetRecipeCharacterType(), recipes.GetAmount()});
}

void UIShopRecipe::Describe(Fields<UIShopRecipe>& fields) {
    fields("m_UIIAPRecipePrefab", &UIShopRecipe::m_UIIAPRecipePrefab);
    fields("m_Root", &UIShopRecipe::m_Root);
}

void UIShopRecipe::Setup() {
    m_Pool.Show(GameData::Instance()->GetRecipePackages(), m_UIIAPRecipePrefab, m_Root, &UIIAPPackageRecipe::Setup);
}

void UIGoldTrading::Describe(Fields<UIGoldTrading>& fields) {
    fields("m_ButtonExchange", &UIGoldTrading::m_ButtonExchange);
    fields("m_TxtGoldEarn", &UIGoldTrading::m_TxtGoldEarn);
    fields("m_TxtGemPrice", &UIGoldTrading::m_TxtGemPrice);
    fields("m_GoldTradeID", &UIGoldTrading::m_GoldTradeID);
    fields.Operation("Exchange", &UIGoldTrading::Exchange);
}

void UIGoldTrading::WhenCreated() {
    m_GoldEarn = kGoldEarns[static_cast<int>(m_GoldTradeID)];
    m_GemPrice = kGemPrices[static_cast<int>(m_GoldTradeID)];
    m_TxtGoldEarn->SetText(std::to_string(m_GoldEarn));
    m_TxtGemPrice->SetText(std::to_string(m_GemPrice));
}

void UIGoldTrading::EachFrame() {
    if (m_ButtonExchange) m_ButtonExchange->SetInteractable(ProfileManager::MyProfile().IsEnoughtGem(m_GemPrice));
}

void UIGoldTrading::Exchange() {
    // The confirmation may be answered after this widget is gone, so the callback holds a Ref and
    // tests it before trading.
    GUIManager::Instance()->ShowConfirmConsumeGem([self = Ref(this)] {
        if (self) self->Trade();
    });
}

// The balance is tested again, because gems may have been spent while the confirmation was open.
// Gems and gold both change before the save, so the stored profile holds the whole trade.
void UIGoldTrading::Trade() {
    PlayerProfile& profile = ProfileManager::MyProfile();
    if (!profile.IsEnoughtGem(m_GemPrice)) return;
    profile.ConsumeGem(m_GemPrice);
    profile.AddGold(BigNumber(m_GoldEarn));
    profile.SaveDataToLocal(false);
    ShowGranted({"Purchase Success", "Package", {ItemPackage::Make(ItemType::GOLD, m_GoldEarn)}});
    // The log counts trades from one, so the enum value 0 is sent as Trade1.
    AnalysticManager::Instance()->LogTradingGoldPackage(
        engine::Format("Trade{0}", static_cast<int>(m_GoldTradeID) + 1));
}

}  // namespace game
