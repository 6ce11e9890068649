#pragma once

#include "core/Engine.h"

namespace game {

/// Writes a price on the `Price` label below `holder`, as the kit's `PriceButton` has it. A button writes the very
/// number that its tap charges, so that what the player reads and what he pays cannot part.
void ShowPrice(const Object& holder, int price);

}  // namespace game
