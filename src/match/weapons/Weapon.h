#pragma once

#include "core/Engine.h"

namespace game {

/// What a hero or a drone fires with.
class Weapon : public Component {
public:
    Ref<Object> FirePoint() const { return nullptr; }  // TODO(#9)
};

}  // namespace game
