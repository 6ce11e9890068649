/*
 * Builds a letter with an id drawn from the live profile's counter, and lists the fields that are
 * saved.
 */
#include "profile/Mail.h"

#include "core/SavedFields.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"

namespace game {

Mail::Mail(MailType type, engine::DateTime sent, std::string subject, std::string body,
           std::shared_ptr<RewardPackage> reward)
    : m_type(type),
      date(sent),
      title(std::move(subject)),
      description(std::move(body)),
      rewardPackage(std::move(reward)) {
    auto& profile = ProfileManager::MyProfile();
    // The counter moves first, then is read: with 4 as the last id handed out, this letter gets 5.
    profile.IncreaseMail();
    m_Id = profile.GetMailID();
}

void Mail::DescribeSaved(SavedFields& fields) {
    fields("m_Id", m_Id);
    fields("m_type", m_type);
    fields("date", date);
    fields("title", title);
    fields("description", description);
    fields("rewardPackage", rewardPackage);
    fields("IsClaimed", IsClaimed);
}

}  // namespace game
