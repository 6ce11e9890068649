#pragma once

#include "enemies/regular/splitters/Splitter.h"

namespace game {

/// A splitter that goes for the hero when it is hurt or sees the hero. Its copies are off at once.
class Enemy9 : public Splitter {
public:
    Enemy9() : Splitter("Enemy9_Pet2", 0.1f) {}

private:
    void SetClone() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
    void OnChaseExecute() override { IsPlayerInRangeDetect() ? CloseInAndWait() : ChangeState(EnemyMoveRandomState); }
    void OnAttackStart() override;
    void OnAttackExecute() override;
};

}  // namespace game
