#pragma once

#include "enemies/minibosses/RotatingBoss.h"

namespace game {

/// Never rests: it stops only to fire, as soon as its next attack can reach.
class MiniBoss18 : public RotatingBoss {
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
};

}  // namespace game
