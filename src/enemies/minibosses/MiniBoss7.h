#pragma once

#include "enemies/minibosses/RotatingBoss.h"

namespace game {

/// Floats round the arena's centre. Its turn moves on with each shot, and starts over in each life.
class MiniBoss7 : public RotatingBoss {
public:
    MiniBoss7() : RotatingBoss(2) {}

    using Enemy::BattleCry;
    void BattleCry() override;

private:
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnAttackExit() override {}
    void Event_Attack() override;
};

}  // namespace game
