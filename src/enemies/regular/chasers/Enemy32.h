#pragma once

#include "enemies/regular/chasers/Chaser.h"

namespace game {

/// A prowler that breaks into a sprint when the hero is near.
class Enemy32 : public Prowler {
public:
    using Enemy::BattleCry;
    void BattleCry(float delayTime) override;

private:
    void EachFrame() override;
    void OnChaseExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnRandomMoveStart() override;

    bool IsRun = false;
};

}  // namespace game
