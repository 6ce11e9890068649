#pragma once

#include "core/UITab.h"

namespace game {

/// The main menu's shop page.
class PanelShop : public UITab {
    // TODO(#17)
};

}  // namespace game
