#pragma once

namespace game {

/// The energy limit before any VIP rank raises it.
inline constexpr int kBaseMaxEnergy = 100;

}  // namespace game
