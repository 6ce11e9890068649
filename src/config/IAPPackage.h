#pragma once

#include <string>

#include "config/ItemPackage.h"

namespace game {

enum class IAP_TYPE { NORMAL, GEM_PACK, GOLD_PACK, STARTER_PACK, SALE_OFF, SUPER_SALE, DOUBLE_GEM, SUBCRIPTION };

/// One pack of the shop's catalogue.
struct IAPPackage {
    IAPPackage(int number, std::string product, IAP_TYPE type, int nameTextID, int descriptionTextID);

    const std::string& GetID() const { return productID; }
    std::string GetTitle() const;
    std::string GetDescription() const;
    const std::string& GetPrice() const { return price; }
    void SetPrice(std::string text) { price = std::move(text); }
    int GetCooldownTime() const { return cooldownDay; }
    void SetCooldownTime(int day) { cooldownDay = day; }
    int GetSalePercent() const { return salePercent; }
    void SetSalePercent(int percent) { salePercent = percent; }
    int GetVipPoint() const { return vipPoint; }
    int GetTotalEarn() const { return totalSubEarn; }
    bool IsDoublePack() const { return iapType == IAP_TYPE::DOUBLE_GEM; }
    bool IsSubscription() const { return iapType == IAP_TYPE::SUBCRIPTION; }

    void AddItemPackages(std::shared_ptr<ItemPackage> item) { m_ItemPackages.push_back(std::move(item)); }
    ItemPackages GetItemPacks() const { return m_ItemPackages; }
    const ItemPackages& GetRewards() const { return m_ItemPackages; }

    // A pack that lacks the item answers 0 or null.
    int GetDefaultEarn() const;
    int GetGemEarn() const { return GetDefaultEarn() * (isDouble ? 2 : 1); }
    int GetCurrentGemEarn() const { return GetGemEarn(); }
    std::shared_ptr<ItemPackage> GetOnetimeSubGift() const { return ItemAt(0); }
    std::shared_ptr<ItemPackage> GetDailySubRewards() const { return ItemAt(1); }

    int packID;  ///< Not unique: packs are told apart by `productID`.
    std::string productID;
    std::string primeProductID;  ///< The full-price pack that a sale pack stands for.
    std::string price;
    int salePercent = 0;
    int nameID;
    int vipPoint = 0;
    int descriptionID;
    int cooldownDay = 3;
    int subsTime = 0;
    int totalSubEarn = 0;
    bool isEffectByK = false;
    mutable bool isDouble = false;  ///< Set by the profile on gem packs during a double-gem sale.
    IAP_TYPE iapType;
    ItemPackages m_ItemPackages;

private:
    std::shared_ptr<ItemPackage> ItemAt(size_t index) const;
};

}  // namespace game
