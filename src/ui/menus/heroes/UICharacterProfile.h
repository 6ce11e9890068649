#pragma once

#include "core/Engine.h"
#include "core/GameTypes.h"

namespace game {

/// A hero's card: portrait, name, level and experience.
class UICharacterProfile : public Component {
public:
    void Setup(CharacterType) {}  // TODO(#11)
};

}  // namespace game
