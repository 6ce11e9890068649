#pragma once

#include "enemies/minibosses/RotatingBoss.h"

namespace game {

/// Circles the arena's centre, and attacks from any distance.
class MiniBoss13 : public RotatingBoss {
public:
    static void Describe(Fields<MiniBoss13>& fields);

    MiniBoss13() : RotatingBoss(1.8f) {}

private:
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnAttackExit() override;
    void Event_Fire1() { Fire(m_AttackID); }
    void Event_Fire2();
};

}  // namespace game
