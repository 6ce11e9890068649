#pragma once

#include "core/StatType.h"

namespace game {

/// One stat line of an item or a shot, such as "+10 % attack".
struct StatConfig {
    StatType statType = StatType::NONE;
    float value = 0;
    float value2 = 0;

    bool operator==(const StatConfig&) const = default;
};

}  // namespace game
