#pragma once

#include "match/items/IngameItem.h"
#include "profile/GearData.h"

namespace game {

// TODO(#10)
class GearItem : public IngameItem {
public:
    const std::shared_ptr<GearData>& GetGearData() const { return m_GearData; }

    std::shared_ptr<GearData> m_GearData;
};

}  // namespace game
