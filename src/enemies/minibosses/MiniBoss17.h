#pragma once

#include "enemies/framework/Boss.h"

namespace game {

/// Flies through the hero and on, firing as it goes, and after every few passes stops for a volley.
class MiniBoss17 : public Boss {
public:
    using Boss::BattleCry;
    void BattleCry() override;

private:
    void OnControlStart() override { ChangeState(EnemyMoveRandomState); }
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
    void OnChaseStart() override;
    void OnChaseExecute() override;
    void OnChaseExit() override { CountMove(); }
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnAttackExit() override { CountMove(); }
    void CountMove();

    int AttackID = 0;  ///< Passes and volleys alike, in threes.
};

}  // namespace game
