/*
 * Hands the shop's ten component types to the engine's registry in one call; a further shop
 * component would join this list.
 */
#include "Game.h"
#include "engine/scene/Registry.h"
#include "ui/menus/shop/AdsLadder.h"
#include "ui/menus/shop/PackWidgets.h"
#include "ui/menus/shop/PanelShop.h"
#include "ui/menus/shop/UIItemPackage.h"

namespace game {

void RegisterShopComponents() {
    engine::Register<PanelShop, PanelShopSale, UIMiscItem, UIItemPackage, UIAdsPackage, UIPanelAdsPackage, UIIAPPackage,
                     UIIAPPackageRecipe, UIShopRecipe, UIGoldTrading>();
}

}  // namespace game
