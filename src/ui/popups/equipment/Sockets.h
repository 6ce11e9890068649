#pragma once

#include <memory>

/// Putting gears into items.
namespace game {

class EquipmentItemData;
class GearData;
struct GearDataConfig;

/// A random gear that suits the item and is not on it yet; null when there is none.
const GearDataConfig* DrawNewGear(const EquipmentItemData& item);
std::shared_ptr<GearData> MakeGear(int id, int level);
/// Sockets count from 1. A hero who wears the item gains by the gear at once.
void SocketGear(EquipmentItemData& item, std::shared_ptr<GearData> gear, int socket);

}  // namespace game
