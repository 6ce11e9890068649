#pragma once

#include "enemies/regular/roamers/Hoverer.h"

namespace game {

/// A floating laser. It follows the hero with a thin line, holds still for a moment, and then burns along it.
class Enemy16 : public Hoverer {
public:
    Enemy16() : Hoverer(1) {}

private:
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
};

}  // namespace game
