#pragma once

#include "core/UICanvas.h"

namespace game {

/// Offers more energy.
class PopupOutOfEnergy : public UICanvas {
public:
    void Setup() {}  // TODO(#11)
};

}  // namespace game
