#pragma once

#include "enemies/minibosses/RotatingBoss.h"

namespace game {

/// Attacks after a rest, at where the hero stood. Its third attack is one of two, at random.
class MiniBoss14 : public RotatingBoss {
public:
    MiniBoss14() : RotatingBoss(1.4f) {}

private:
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnAttackExit() override { NextAttack(); }
    void Event_Attack() override { Fire(m_AttackID < 2 ? m_AttackID : engine::Random::Range(2, 4)); }
};

}  // namespace game
