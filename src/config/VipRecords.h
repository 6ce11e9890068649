#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/RewardPackage.h"

namespace game {

/// What a VIP rank brings.
struct VIPClass {
    int VIP;
    ItemPackages m_listPacks;               ///< Its one-time reward.
    std::vector<std::string> m_listInfors;  ///< Its benefits, in the current language.
};

/// The senior privilege card's daily reward at one VIP rank.
struct PrivilegeData {
    int VIP;
    std::shared_ptr<RewardPackage> m_rewardPackage;
};

/// A rank's benefits as plain text.
struct VipConfig {
    int vip = 0;
    std::vector<std::string> benefitDescriptions;
};

struct BenefitDes {
    int type = 0;
    std::string des;
};

/// A bundle of items and lasting benefits that opens at a number of VIP points.
struct VipPackage {
    int id = 0;
    int requiredVipPoint = 0;
    ItemPackages items;
    std::vector<BenefitDes> permanentBenefitDescriptions;

    void AddBenefitDescription(int type, std::string des) {
        permanentBenefitDescriptions.push_back({type, std::move(des)});
    }
};

}  // namespace game
