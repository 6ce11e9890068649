#pragma once

#include "match/combat/Creature.h"

namespace game {

/// The hero.
class Character : public Creature {};  // TODO(#9)

}  // namespace game
