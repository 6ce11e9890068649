#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

/// The nearest `int`: the player's counters stop at the ends of their range instead of wrapping round.
constexpr int Saturate(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr void SaturatingAdd(int& counter, int64_t amount) { counter = Saturate(counter + amount); }

}  // namespace game
