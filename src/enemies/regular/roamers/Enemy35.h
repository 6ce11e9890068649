#pragma once

#include "enemies/regular/roamers/Roamer.h"

namespace game {

/// A skirmisher: it closes in, fires, steps aside and closes in again.
class Enemy35 : public Roamer {
    void OnControlStart() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
    void OnChaseExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void StrollWithin(float radius);

    float RandomMoveDistance = 0;
};

}  // namespace game
