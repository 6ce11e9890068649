#pragma once

#include "core/Engine.h"

namespace game {

/// A mark that a kill leaves on the floor.
class Blood : public Component {
public:
    void Init() {}  // TODO(#9)
};

}  // namespace game
