#pragma once

#include "core/UITab.h"

namespace game {

/// The main menu's page on which equipment is crafted.
class PanelCrafting : public UITab {
    // TODO(#16)
};

}  // namespace game
