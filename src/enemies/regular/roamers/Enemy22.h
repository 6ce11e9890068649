#pragma once

#include "enemies/regular/roamers/Hoverer.h"

namespace game {

/// A floater that lets a shot go between strolls, with no wind-up and no aim.
class Enemy22 : public Hoverer {
public:
    Enemy22() : Hoverer(1) {}

private:
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
};

}  // namespace game
