/*
 * Derives a gear's value, sprite name and description from its record; the description is a text
 * format filled with the level's value.
 */
#include "config/UpgradeRecords.h"

#include <algorithm>

#include "config/GameData.h"
#include "engine/base/Text.h"

namespace game {

float GearDataConfig::GetGearValue(int level) const {
    // With 3 values, level 5 reads index 2; level 0 throws.
    return values.at(std::min(level, static_cast<int>(values.size())) - 1);
}

std::string GearDataConfig::GetGearSpriteName() const { return "ico-gear-" + engine::ToText(id, "D2"); }

bool GearDataConfig::IsGoodForEquipmentType(EquipmentType type) const {
    return std::ranges::find(equipmentTypes, type) != equipmentTypes.end();
}

std::string GearDataConfig::GetGearDescription(int level) const {
    return engine::Format(GameText(descriptionID), GetGearValue(level));
}

}  // namespace game
