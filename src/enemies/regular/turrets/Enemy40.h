#pragma once

#include "enemies/regular/turrets/LockingTurret.h"

namespace game {

/// A turret that picks a long or a short attack at random.
class Enemy40 : public LockingTurret<Enemy> {
    int NextAttack() const override { return 0; }
    void BeginAttack() override;
    void Event_Attack2() override { Fire(1); }
};

}  // namespace game
