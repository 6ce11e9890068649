#pragma once

#include "enemies/minibosses/RotatingBoss.h"

namespace game {

/// Has an animation of its own for each attack, and breaks a stroll off to use the next.
class MiniBoss15 : public RotatingBoss {
public:
    static void Describe(Fields<MiniBoss15>& fields);

    MiniBoss15() : RotatingBoss(1.5f) {}

private:
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void Event_Attack1() { Fire(0); }
    void Event_Attack2() { Fire(1); }
    void Event_Attack3() { Fire(2); }
};

}  // namespace game
