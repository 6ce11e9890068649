#pragma once

#include "enemies/framework/Enemy.h"

namespace game {

/// Runs at the hero and, given a clear line, strikes or leaps, as its template says.
class Enemy20 : public Enemy {
public:
    static void Describe(Fields<Enemy20>& fields);

protected:
    void OnControlStart() override { ChangeState(EnemyChaseState); }
    virtual bool GivesChase() const { return true; }

private:
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
    void OnChaseStart() override { StartWalking(); }
    void OnChaseExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnJumpStart() override;
    void OnJumpExecute() override;
    void Event_Attack() override { Fire(m_AttackMoveType); }
    void Event_EndAttack() {}

    int m_AttackMoveType = 0;  ///< The attack that it uses: 0 strikes in place, and any other leaps.
};

/// The same, but it roams until it sees the hero.
class Enemy18 : public Enemy20 {
    void OnControlStart() override { ChangeState(EnemyMoveRandomState); }
    bool GivesChase() const override { return IsPlayerInRangeDetect(); }
};

}  // namespace game
