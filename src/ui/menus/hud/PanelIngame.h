#pragma once

#include "core/UICanvas.h"

namespace game {

/// What the player sees over a match.
class PanelIngame : public UICanvas {
    // TODO(#11)
};

}  // namespace game
