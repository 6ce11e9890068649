/*
 * Draws, creates and sockets gears, and keeps the heroes' data in step with them.
 */
#include "ui/popups/equipment/Sockets.h"

#include "config/GameData.h"
#include "profile/CharacterProfileData.h"
#include "profile/EquipmentItemData.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"

namespace game {

const GearDataConfig* DrawNewGear(const EquipmentItemData& item) {
    std::vector<int> socketed;
    for (const auto& gear : item.GetGearDatas()) {
        // Empty sockets are null and add no id to the exclusion list.
        if (gear) socketed.push_back(gear->i);
    }
    return GameData::Instance()->GetRandomGear(item.dvt, socketed);
}

std::shared_ptr<GearData> MakeGear(int id, int level) {
    const auto gear = std::make_shared<GearData>();
    gear->Init(id, level);
    return gear;
}

void SocketGear(EquipmentItemData& item, std::shared_ptr<GearData> gear, int socket) {
    item.ApplyGear(std::move(gear), socket);
    // Must follow ApplyGear(), so that the heroes update from the item's new state. It runs for
    // each hero, whether or not they wear it.
    for (const auto& hero : ProfileManager::MyProfile().GetCharacterProfileDatas()) hero->UpdateGearData();
}

}  // namespace game
