/*
 * Registers the room's component types, two of them under short keys.
 */
#include "engine/rooms/GridRoom.h"
#include "engine/rooms/RoomKit.h"

namespace engine {

void RegisterRoomComponents() {
    RegisterWithShortKey<GridRoom>("room");
    RegisterWithShortKey<GridMark>("mark");
    Register<RoomKit>();
}

}  // namespace engine
