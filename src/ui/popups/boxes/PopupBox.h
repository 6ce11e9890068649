#pragma once

#include "core/GameTypes.h"
#include "core/UICanvas.h"

namespace game {

/// Where loot boxes are opened.
class PopupBox : public UICanvas {
public:
    void SetupVideoBox(BoxType) {}  // TODO(#12)
};

}  // namespace game
