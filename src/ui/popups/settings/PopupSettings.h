#pragma once

#include "core/UICanvas.h"

namespace game {

/// The player's settings.
class PopupSettings : public UICanvas {
public:
    void Setup() {}  // TODO(#18)
};

}  // namespace game
