#pragma once

#include "enemies/regular/chasers/Chaser.h"

namespace game {

/// A chaser that lies in wait, never gives up, and fires two attacks at once.
class Enemy29 : public Chaser {
public:
    static void Describe(Fields<Enemy29>& fields);

private:
    void OnControlStart() override { ChangeState(EnemyIdleState); }
    void OnIdleStart() override { Halt(); }
    void OnIdleExecute() override;
    void OnChaseExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
    void Event_Fire1();
};

}  // namespace game
