#pragma once

#include "match/items/IngameItem.h"

namespace game {

enum class CorePowerType { None, DoubleShoot, ConeShoot, Piercing, Ricochet, Critical, Fire, Ice };

/// A pick-up that names a way to shoot. No drop rule makes one.
class CorePowerItem : public IngameItem {
public:
    static void Describe(Fields<CorePowerItem>& fields) {
        fields.Inherit<IngameItem>();
        fields("m_CorePowerType", &CorePowerItem::m_CorePowerType);
    }

    void InitCorePower(CorePowerType type) { m_CorePowerType = type; }

private:
    CorePowerType m_CorePowerType = CorePowerType::None;
};

}  // namespace game
