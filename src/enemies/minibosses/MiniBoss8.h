#pragma once

#include "enemies/minibosses/RotatingBoss.h"

namespace game {

/// A heavy, slow-turning gunner whose second attack is a mortar.
class MiniBoss8 : public RotatingBoss {
public:
    MiniBoss8() : RotatingBoss(2) {}

private:
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnAttackExit() override { NextAttack(); }
    void Event_Attack() override;
};

}  // namespace game
