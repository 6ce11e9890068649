#pragma once

#include "enemies/regular/chasers/Enemy1.h"

namespace game {

/// A small chaser that stays at the hero's heels while it recharges.
class Enemy11 : public Enemy1 {
public:
    static void Describe(Fields<Enemy11>& fields);

    using Enemy::BattleCry;
    void BattleCry() override;

private:
    void OnControlStart() override;
    void OnChaseExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void Event_Fire() { Fire(0); }
    void UpdateColliderIdle();
    void UpdateColliderMove();
};

}  // namespace game
