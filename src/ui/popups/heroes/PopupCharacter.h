#pragma once

#include "core/GameTypes.h"
#include "core/UICanvas.h"

namespace game {

/// Chooses which of the owned heroes fights.
class PopupCharacter : public UICanvas {
public:
    void Setup(CharacterType) {}  // TODO(#16)
};

}  // namespace game
