#pragma once

#include "core/UICanvas.h"

namespace game {

/// The board of talents.
class PopupSkillTree : public UICanvas {
public:
    void Setup() {}  // TODO(#16)
};

}  // namespace game
