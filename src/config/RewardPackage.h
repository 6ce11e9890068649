#pragma once

#include <string>

#include "config/ItemPackage.h"

namespace game {

/// A titled list of bundles, as a mail carries it and the reward panel shows it.
struct RewardPackage {
    std::string m_Name = "Test Pack";
    std::string m_Des = "Des";
    ItemPackages m_ItemPackages;

    const std::string& GetTitle() const { return m_Name; }
    const std::string& GetDes() const { return m_Des; }
    void DescribeSaved(SavedFields& fields);
};

/// What a gift code is worth.
struct ItemGiftPackage {
    ItemPackages listItem;
};

}  // namespace game
