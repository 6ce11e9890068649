#pragma once

#include <memory>
#include <string>

#include "config/RewardPackage.h"
#include "engine/base/Clock.h"

namespace game {

enum class MailType { Client, Server };

/// One letter in the player's mailbox, usually with a reward.
struct Mail {
    Mail() = default;
    /// Takes the next id from the live profile.
    Mail(MailType type, engine::DateTime sent, std::string subject, std::string body,
         std::shared_ptr<RewardPackage> reward);

    void SetClaim() { IsClaimed = true; }
    bool GetClaim() const { return IsClaimed; }
    void DescribeSaved(SavedFields& fields);

    int m_Id = 0;
    MailType m_type = MailType::Client;
    engine::DateTime date;  ///< Universal time.
    std::string title;
    std::string description;
    std::shared_ptr<RewardPackage> rewardPackage;  ///< May be null.
    bool IsClaimed = false;
};

}  // namespace game
