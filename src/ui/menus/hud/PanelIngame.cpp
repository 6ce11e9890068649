#include "ui/menus/hud/PanelIngame.h"

namespace game {

// TODO(#11)
void PanelIngame::UpdateIngameLevel() {}
void PanelIngame::AddGearItem(const GearData&) {}
void PanelIngame::SetGold(BigNumber) {}
void PanelIngame::SetFood(BigNumber) {}
void PanelIngame::WhenCreated() {}
void PanelIngame::WhenStarted() {}
void PanelIngame::EachFrame() {}
void PanelIngame::WhenAppPaused(bool) {}

}  // namespace game
