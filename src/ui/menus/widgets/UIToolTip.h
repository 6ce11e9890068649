#pragma once

#include "core/Engine.h"

namespace game {

/// A box of explanation that keeps itself on the screen.
class UIToolTip : public Component {
public:
    void Setup() {}  // TODO(#12)
};

}  // namespace game
