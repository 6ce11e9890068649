#pragma once

#include "enemies/regular/gunners/Gunner.h"

namespace game {

/// A hovering gunner that tracks the hero through a long attack.
class Enemy31 : public Gunner {
public:
    using Enemy::BattleCry;
    void BattleCry() override;

private:
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnRandomMoveExecute() override;
};

}  // namespace game
