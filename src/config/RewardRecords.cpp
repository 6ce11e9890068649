/*
 * Claims a day's gift: the day is marked and the gift granted first, so that the save comes after
 * both.
 */
#include "config/RewardRecords.h"

#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"

namespace game {

void DailyGiftPack::OnClaim() const {
    ProfileManager::MyProfile().ClaimDailyGift(m_DayIndex);
    ProfileManager::Instance()->ProcessItemPack(*m_ItemPack);
    ProfileManager::MyProfile().SaveDataToLocal(false);
}

}  // namespace game
