#pragma once

#include "core/Engine.h"

namespace game {

/// The marker under whatever the hero is aiming at.
class EffectTarget : public Component {
    void EachFrame() override;
};

}  // namespace game
