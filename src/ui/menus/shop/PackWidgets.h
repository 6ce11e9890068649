#pragma once

#include <string>

#include "config/IAPPackage.h"
#include "core/Engine.h"
#include "core/MiniPool.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/menus/crafting/UIItemRecipe.h"

namespace game {

/// A pack of the catalogue, or the sale pack that stands in for it.
class UIIAPPackage : public Component {
public:
    static void Describe(Fields<UIIAPPackage>& fields);

    void Setup();
    void OnBuy();

protected:
    /// Picks the pack to show, and marks it when it is on sale.
    void ChoosePack();

    std::string m_ProductID;
    const IAPPackage* m_IAPPackage = nullptr;

private:
    void WhenCreated() override;
    void ShowVipPoints();
    void ShowSale(std::string_view label);

    Ref<engine::Button> m_ButtonBuy;
    // These are optional.
    Ref<engine::Button> m_ButtonBuyBG;
    Ref<engine::Text> m_TextEarn, m_TxtSale, m_TextVipPoint;
    Ref<Object> m_FrameSaleObj;
};

/// A pack of recipes.
class UIIAPPackageRecipe : public UIIAPPackage {
public:
    static void Describe(Fields<UIIAPPackageRecipe>& fields);

    void Setup(const IAPPackage* pack);

private:
    Ref<UIItemRecipe> m_UIItemRecipe;
};

/// The shop's list of recipe packs.
class UIShopRecipe : public Component {
public:
    static void Describe(Fields<UIShopRecipe>& fields);

    void Setup();

private:
    void WhenEnabled() override { Setup(); }

    Ref<Object> m_UIIAPRecipePrefab, m_Root;
    MiniPool<UIIAPPackageRecipe> m_Pool;
};

/// Sells a fixed amount of gold for gems.
class UIGoldTrading : public Component {
public:
    static void Describe(Fields<UIGoldTrading>& fields);

    enum class GoldTradeID { Trade1, Trade2, Trade3, Trade4, Trade5, Trade6 };

    void Exchange();

private:
    void WhenCreated() override;
    void EachFrame() override;
    void Trade();

    Ref<engine::Button> m_ButtonExchange;
    Ref<engine::Text> m_TxtGoldEarn, m_TxtGemPrice;
    GoldTradeID m_GoldTradeID = GoldTradeID::Trade1;
    int m_GoldEarn = 0;
    int m_GemPrice = 0;
};

}  // namespace game
