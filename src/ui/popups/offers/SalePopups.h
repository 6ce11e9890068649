#pragma once

#include <string>

#include "config/IAPPackage.h"
#include "core/MiniPool.h"
#include "core/UICanvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/menus/shop/UIItemPackage.h"

namespace game {

/// What the three sales share: a pack's contents, its discount, the time left and a buy button.
class SalePopup : public UICanvas {
public:
    static void Describe(Fields<SalePopup>& fields);

    void LoadSalePack();
    void OnBuy();

private:
    void WhenCreated() override;
    void WhenEnabled() override { LoadSalePack(); }
    void EachFrame() override;
    void LoadSalePackToView();

    /// The pack that the profile offers now, or null.
    virtual const IAPPackage* FindPack() const = 0;
    virtual std::string_view PercentSuffix() const { return "% OFF"; }
    virtual void OnBuySuccessCallback() {}

    Ref<engine::Text> m_TxtEventTime, m_TxtPercentSale, m_TxtVipPoint;
    Ref<engine::Text> m_TxtTitle;  ///< Optional: takes the pack's own name.
    Ref<engine::Button> m_BtnBuy;
    Ref<Object> m_UIItemPackagePrefab, m_UIItemParent;
    MiniPool<UIItemPackage> m_UIItemPackages;
    const IAPPackage* pSale = nullptr;
};

/// Offers the starter packs, one after the other.
class PopupStarterPack : public SalePopup {
public:
    static void Describe(Fields<PopupStarterPack>& fields);

private:
    const IAPPackage* FindPack() const override;
    void OnBuySuccessCallback() override;
};

/// Offers the running judge sale.
class PopupSpecialOffer : public SalePopup {
public:
    static void Describe(Fields<PopupSpecialOffer>& fields);

private:
    const IAPPackage* FindPack() const override;
    void OnBuySuccessCallback() override;
};

/// Offers the running super sale, as often as the player likes.
class PopupSuperSale : public SalePopup {
public:
    static void Describe(Fields<PopupSuperSale>& fields);

private:
    const IAPPackage* FindPack() const override;
    std::string_view PercentSuffix() const override { return "%"; }
};

}  // namespace game
