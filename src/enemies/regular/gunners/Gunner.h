#pragma once

#include "enemies/framework/Enemy.h"

namespace game {

/// An enemy that does not pursue: it opens fire if it can, and otherwise strolls and looks again.
class Gunner : public Enemy {
public:
    static void Describe(Fields<Gunner>& fields);

protected:
    void OnControlStart() override;
    void OnControlExecute() override { ChangeState(WantsToAttack() ? EnemyAttackState : EnemyMoveRandomState); }
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;

    virtual bool WantsToAttack() const { return CanAttack(0); }
    virtual void Event_Fire() { Fire(0); }
    virtual void Event_FireFinish() {}
};

}  // namespace game
