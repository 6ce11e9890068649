#pragma once

#include "enemies/regular/roamers/Hoverer.h"

namespace game {

/// A high flyer that swoops to where the hero was, over anything, and never gives up.
class Enemy21 : public Hoverer {
public:
    Enemy21() : Hoverer(2.2f) {}

private:
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
    void OnChaseStart() override;
    void OnChaseExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
};

}  // namespace game
