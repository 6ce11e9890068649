#pragma once

#include "core/GameTypes.h"
#include "core/UICanvas.h"

namespace game {

/// One hero's combat values.
class PopupStats : public UICanvas {
public:
    void Setup(CharacterType) {}  // TODO(#16)
};

}  // namespace game
