#pragma once

#include "core/IngameObject.h"

namespace game {

/// A pick-up that lies in the room.
class IngameItem : public IngameObject {
public:
    // TODO(#10): everything but what the registry reads.
    IngameItemType m_ItemType = IngameItemType::HEALTH;
    bool walkCouriercanPick = false;
};

}  // namespace game
