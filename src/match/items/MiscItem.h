#pragma once

#include "config/ItemPackage.h"
#include "match/items/IngameItem.h"

namespace game {

// TODO(#10)
class MiscItem : public IngameItem {
public:
    ItemPackage m_Item;
};

}  // namespace game
