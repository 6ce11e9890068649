#pragma once

#include "enemies/regular/chasers/Chaser.h"

namespace game {

/// A hovering chaser that flies straight at the hero.
class Enemy5 : public Chaser {
public:
    using Enemy::BattleCry;
    void BattleCry() override;

private:
    void OnChaseStart() override { AIDisableToMove(); }
    void OnChaseExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
};

}  // namespace game
