/*
 * Declares the shop page and the sale band it holds. The page decides whether a sale is on and
 * hands its pack to the band, which fills itself and sells it; the daily ladders are separate
 * panels that the page refills from the profile.
 */
#pragma once

#include <string>

#include "config/IAPPackage.h"
#include "core/Engine.h"
#include "core/MiniPool.h"
#include "core/UIProgressBar.h"
#include "core/UITab.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "ui/menus/shop/AdsLadder.h"
#include "ui/menus/shop/UIItemPackage.h"

namespace game {

/// The shop's band for the running sale.
class PanelShopSale : public Component {
public:
    static void Describe(Fields<PanelShopSale>& fields);

    void Setup(const IAPPackage& pack);
    void OnBuy();

private:
    void WhenCreated() override;
    void EachFrame() override;

    Ref<engine::Text> m_Title, m_TxtEventTime, m_TxtPercentSale, m_TxtVipPoint;
    Ref<Object> m_UIItemPackagePrefab, m_UIItemParent;
    MiniPool<UIItemPackage> m_UIItemPackages;
    // Points to the pack given to Setup and does not own it; null until the first Setup, which
    // OnBuy and EachFrame test.
    const IAPPackage* pSale = nullptr;
};

/// The main menu's shop page: one long scroll of bands, with a shortcut to each.
class PanelShop : public UITab {
public:
    static void Describe(Fields<PanelShop>& fields);

    void Setup() override;
    // Runs on each shop update and also scrolls the page, to the sale or to the ladders.
    void CheckOnSale();
    void UpdateVIPShopStatus();
    void UpdateAdsPackage();
    void ShortcutSale();
    void ShortcutAdsPackage();
    void ShortcutGem();
    void ShortcutScrew();
    void ShortcutGold();
    void OnWatchAdsGem();
    void ShowBenefit();
    void OpenPrivilegePopup();
    void OpenSPrivilegePopup();
    void OpenSubscriptionPopup();
    static void OnBuy(const std::string& product);

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void EachFrame() override;
    // Position 1 is the top of the page and 0 the bottom; shortcut is the button to highlight.
    void ScrollTo(float position, Ref<engine::Button> shortcut);
    void UpdateAniShortcut(Ref<engine::Button> selected);
    void ChangeShortcutByAnchorPos();
    void OnWatchAdsGemSuccess();

    Ref<engine::Image> m_CurrentVIP, m_NextVIP;
    Ref<engine::Text> m_TextTimeToNextAdsGem;
    Ref<UIProgressBar> m_Progress;
    Ref<engine::Button> m_ButtonShowBenefit, m_ButtonWatchVideoGem, m_ButtonJuniorPrivilegeCard,
        m_ButtonSenoirPrivilegeCard;
    Ref<engine::Button> m_BtnShortcutSale, m_BtnShortcutAdsPackage, m_BtnShortcutGem, m_BtnShortcutScrew,
        m_BtnShortcutGold;
    Ref<PanelShopSale> m_RectSale;
    Ref<Object> m_ShopNotify;
    Ref<engine::ScrollView> m_ShopScrollRect;
    Ref<UIPanelAdsPackage> m_UIPanelGoldAdsPackage, m_UIPanelFoodAdsPackage, m_UIPanelScrewAdsPackage;
    // Kept so that a new shortcut can kill the scroll still running.
    engine::Tween m_Scroll;
    // Written by CheckOnSale alone; scroll targets and highlight limits both read it.
    bool m_IsOnSale = false;
    bool m_IsCheckUpdate = false;  ///< Off while a shortcut scrolls.
};

}  // namespace game
