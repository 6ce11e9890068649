/*
 * Picks the badge's sprite from the VIP rank and lights it from rank 1 up.
 */
#include "ui/menus/main/ButtonVIP.h"

#include "engine/ui/Image.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"

namespace game {

void ButtonVIP::Describe(Fields<ButtonVIP>& fields) {
    fields("m_Sprites", &ButtonVIP::m_Sprites);
    fields("m_NonVIPSprite", &ButtonVIP::m_NonVIPSprite);
    fields("m_VIPImage", &ButtonVIP::m_VIPImage);
    fields("Light", &ButtonVIP::Light);
}

void ButtonVIP::UpdateVipStatus() {
    const int rank = ProfileManager::MyProfile().GetVipRank();
    // Rank 1 takes sprite 0 and rank 3 sprite 2; a rank beyond the list makes at throw.
    m_VIPImage->SetSprite(rank > 0 ? m_Sprites.at(rank - 1) : m_NonVIPSprite);
    Light->SetActive(rank > 0);
}

}  // namespace game
