#pragma once

#include "enemies/minibosses/Summoner.h"

namespace game {

/// A flying summoner that circles the arena's centre, and from there dashes and fires in turn.
class MiniBoss9 : public Summoner {
public:
    MiniBoss9() : Summoner(2, {.minion = "Enemy22_Monster Bee", .interval = 5}) {}

    using Boss::BattleCry;
    void BattleCry() override;

private:
    void WhenTriggerEntered(Collider& other) override;
    void OnControlStart() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
    void OnRandomMoveExit() override { AttackID = 1 - AttackID; }
    void OnChaseStart() override;
    void OnChaseExecute() override;
    void OnChaseExit() override { m_IsDashAttack = false; }
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void Event_Attack() override { m_IsDashAttack ? Reload(1) : Fire(1); }

    int AttackID = 0;  ///< 0 for the dash, 1 for the shot.
    bool m_IsDashAttack = false;
};

}  // namespace game
