#pragma once

#include "enemies/regular/chasers/Chaser.h"

namespace game {

/// The plain chaser. It strikes as its attack begins, and strolls while it recharges.
class Enemy1 : public Chaser {
protected:
    void OnChaseExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
};

}  // namespace game
