#pragma once

#include "enemies/framework/Enemy.h"

namespace game {

/// An enemy that keeps to where it was spawned until it sees the hero or is hurt, and then runs at the hero.
class Chaser : public Enemy {
protected:
    void OnControlStart() override;
    void OnControlExecute() override { OnControlWithSavePoint(EnemyChaseState, EnemyChaseState); }
    void OnChaseStart() override { StartWalking(); }
};

/// A chaser that is only stirred into roaming, and gives chase when a stroll ends within sight of the hero.
class Prowler : public Chaser {
protected:
    void OnControlExecute() override { OnControlWithSavePoint(EnemyMoveRandomState, EnemyMoveRandomState); }
    void OnChaseExecute() override;
    void OnRandomMoveExecute() override;
};

}  // namespace game
