/*
 * Turns purchases and reward bundles into changes of the live profile and answers what to show for
 * them. `BuySale` wraps `BuyIAP`, which stores the callback and goes straight on to
 * `OnBuyIAPSuccess`; that looks up the pack, grants it through `GrantContents` and
 * `ProcessItemPack`, saves, tells the listeners, runs the callback and opens the reward panel. It
 * all happens within the one call, and the order matters: the grants do not save, so the save has
 * to follow them.
 */
#include "config/GameData.h"
#include "config/RewardPackage.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/GameTypes.h"
#include "profile/ProfileManager.h"
#include "services/AnalysticManager.h"

namespace game {
namespace {}  // namespace

std::shared_ptr<ItemPackage> ProfileManager::ProcessItemPack(const ItemPackage& ip) {
    // Made first: a listener of the grant's events may release the bundle.
    auto granted = ItemPackage::Make(ip.it, ip.GetAmount());
    // Read from the bundle that is returned, so the amount credited is the amount shown.
    const int amount = granted->GetAmount();
    auto& profile = MyProfile();
    switch (ip.it) {
        case ItemType::GOLD: profile.AddGold(amount); break;
        case ItemType::GEM: profile.AddGem(amount); break;
        case ItemType::NORMAL_BOX: profile.AddBoxNormal(amount); break;
        case ItemType::EPIC_BOX: profile.AddBoxEpic(amount); break;
        case ItemType::LEGEND_BOX: profile.AddBoxLegend(amount); break;
        case ItemType::LEGEND_KEY: profile.AddBoxLegendKey(amount); break;
        case ItemType::ENERGY: profile.AddEnergy(amount, false); break;
        case ItemType::FOOD: profile.AddCourierFood(amount); break;
        case ItemType::GADIUM: profile.AddGadium(amount); break;
        // Recipes and equipment have many item types, so the two lookups sort them out; a type
        // that neither knows changes nothing in the profile.
        default:
            if (const auto recipe = RecipeTypeOf(ip.it))
                profile.AddRecipe(*recipe, ip.GetRecipeCharacterType(), amount);
            if (const auto kind = EquipmentTypeOf(ip.it)) {
                profile.AddEquipmentItem(ip.i2, *kind);
                // The reward panel shows which item it is, as it was granted.
                granted->initEquipItem(ip.it, ip.i2, /*rank=*/1, /*level=*/1);
            }
    }
    return granted;
}

void ProfileManager::BuyIAP(std::string productID, std::function<void()> onBuySuccess) {
    GameManager::Instance()->ShowIAPLoading();
    // Must be set before the next call, which runs it. An empty callback is stored too, and so
    // clears the one of an earlier purchase.
    m_OnBuySuccess = std::move(onBuySuccess);
    OnBuyIAPSuccess(std::move(productID));
}

void ProfileManager::BuySale(const IAPPackage& sale, SalePlace place, std::function<void()> onBought) {
    // `sale` is captured by reference, so it has to live until the callback has run.
    BuyIAP(sale.productID, [&sale, place, onBought = std::move(onBought)] {
        PlayerProfile& profile = MyProfile();
        const bool isStarter = sale.iapType == IAP_TYPE::STARTER_PACK;
        // The next pack first, so that the purchase's save holds it.
        if (isStarter) profile.CreatStarterSale();
        // A starter pack bought in the popup starts the rest, and the same pack bought in the shop
        // does not. The plain save in the other branch is still needed: `OnBuyIAPSuccess` saved
        // before this callback created the next starter pack.
        if (sale.iapType != IAP_TYPE::SUPER_SALE && !(isStarter && place == SalePlace::Shop))
            profile.SaveTimeBuySale();
        else
            profile.SaveDataToLocal(false);
        // `OnBuyIAPSuccess` has sent this event already, but before the offers changed.
        EventManager::TriggerEvent(Keys::UpdateShop);
        if (onBought) onBought();
    });
}

void ProfileManager::OnBuyIAPSuccess(std::string productID) {
    const auto* pack = GameData::Instance()->GetIAPPackageByProductID(productID);
    if (!pack) {
        Log::Warning("The shop has no pack \"{}\"", productID);
        // With nothing to show, this only takes the purchase overlay down.
        GameManager::Instance()->ShowRewardPackage({}, 0);
        // The buyer's callback does not run, and nothing is granted or saved.
        return;
    }

    const RewardPackage granted{"Purchase Success", "Package", GrantContents(*pack)};
    MyProfile().AddVipPoint(pack->vipPoint);
    MyProfile().SetRemoveAds(true);
    // After the contents, the VIP points and the ad setting, so that one save holds them all, and
    // before any listener or callback runs.
    SaveData(false);
    EventManager::TriggerEvent(Keys::TurnOffLoading);
    EventManager::TriggerEvent(Keys::BuyIAPSuccess);
    EventManager::TriggerEvent(Keys::UpdateShop);
    Log::Info("Buy Success");
    // A copy: the callback may make another request.
    if (const auto callback = m_OnBuySuccess) callback();
    GameManager::Instance()->ShowPurchaseReward(granted, pack->vipPoint);
}

ItemPackages ProfileManager::GrantContents(const IAPPackage& pack) {
    const std::string& id = pack.productID;
    auto& profile = MyProfile();
    ItemPackages shown;
    if (id == "priority") {
        // `at` throws on a pack without rewards, before the card is activated. The reward is only
        // shown: the card call makes the change to the profile.
        shown.push_back(pack.GetRewards().at(0));
        profile.ActivePrivilegeCard();
    } else if (id == "super_priority") {
        shown.push_back(pack.GetRewards().at(0));
        profile.ActiveSeniorPrivilegeCard();
    } else if (id == kPremiumWeekProduct) {
        // The premium packs add nothing to `shown`, so the panel gets an empty list for them.
        profile.SetPremium(PremiumMember::WEEK, true);
    } else if (id == kPremiumMonthProduct) {
        profile.SetPremium(PremiumMember::MONTH, true);
        AnalysticManager::Instance()->LogSubscribe(id);
    } else if (id == kPremiumQuarterProduct) {
        profile.SetPremium(PremiumMember::QUARTER, true);
    } else {
        // Every other pack grants what it shows: gems, gadium, food, boxes, recipes, the super sale's and the heroes'
        // equipment packs.
        for (const auto& item : pack.GetRewards()) shown.push_back(ProcessItemPack(*item));
    }
    return shown;
}

}  // namespace game
