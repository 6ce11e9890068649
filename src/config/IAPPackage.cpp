/*
 * Gives shop packs their texts, looked up at each call, and access to their items by position.
 */
#include "config/IAPPackage.h"

#include "config/GameData.h"

namespace game {

IAPPackage::IAPPackage(int number, std::string product, IAP_TYPE type, int nameTextID, int descriptionTextID)
    : packID(number),
      productID(std::move(product)),
      nameID(nameTextID),
      descriptionID(descriptionTextID),
      iapType(type) {}

std::string IAPPackage::GetTitle() const { return GameText(nameID); }

std::string IAPPackage::GetDescription() const { return GameText(descriptionID); }

int IAPPackage::GetDefaultEarn() const {
    const auto first = ItemAt(0);
    return first ? first->GetAmount() : 0;
}

// A position past the end gives null, which lets GetDefaultEarn answer 0 for a pack without items.
std::shared_ptr<ItemPackage> IAPPackage::ItemAt(size_t index) const {
    return index < m_ItemPackages.size() ? m_ItemPackages[index] : nullptr;
}

}  // namespace game
