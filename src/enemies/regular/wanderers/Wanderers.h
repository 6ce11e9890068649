#pragma once

#include "enemies/framework/Enemy.h"

namespace game {

/// Strolls for as long as it lives, whatever the hero does, and hurts by touch alone.
class Enemy0 : public Enemy {
protected:
    void OnControlStart() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
};

/// A wanderer that turns on the spot, goes in a straight line and rests at its end.
class Enemy15 : public Enemy0 {
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
};

/// Stands where it was put, and hurts by touch alone.
class EnemyW1_Spider : public Enemy {};

}  // namespace game
