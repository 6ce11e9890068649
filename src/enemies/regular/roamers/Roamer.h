#pragma once

#include "enemies/framework/Enemy.h"

namespace game {

/// An enemy that never stands guard: it strolls from the moment it takes control.
class Roamer : public Enemy {
protected:
    void OnControlStart() override;

    void AttackOrStrollOn() { ChangeState(CanAttack(0) ? EnemyAttackState : EnemyMoveRandomState); }
    /// Stops, for a timed attack.
    void StandAndAttack(float time);
    /// The same, after a turn to where the hero is now.
    void AimAndAttack(float time);
};

}  // namespace game
