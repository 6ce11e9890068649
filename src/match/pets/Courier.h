#pragma once

#include "match/combat/Creature.h"

namespace game {

struct CourierDataConfig;

/// The pet that fetches loot for the hero.
class Courier : public Creature {
public:
    using Creature::Init;
    using Creature::SetPosition;

    void Init(CourierDataConfig&) {}  // TODO(#13)
    void SetPosition() {}             // TODO(#13)
};

}  // namespace game
