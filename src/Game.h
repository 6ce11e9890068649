#pragma once

namespace game {

/// Makes every component class of the game known to content.
void RegisterComponents();

}  // namespace game
