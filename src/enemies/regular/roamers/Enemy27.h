#pragma once

#include "enemies/regular/roamers/Hoverer.h"

namespace game {

/// A floater that goes for the hero after every stroll. One that is scaled below 1 only drifts.
class Enemy27 : public Hoverer {
public:
    Enemy27() : Hoverer(1.5f) {}

private:
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
    void OnChaseExecute() override { CloseInAndAttack(); }
    void OnAttackStart() override;
    void OnAttackExecute() override;
};

}  // namespace game
