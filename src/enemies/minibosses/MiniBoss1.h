#pragma once

#include "enemies/framework/Boss.h"

namespace game {

/// A giant gunner that fires each of its attacks in turn, with a stroll between them.
class MiniBoss1 : public Boss {
public:
    using Enemy::BattleCry;
    void BattleCry() override;

private:
    void OnControlExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
    void Event_Attack() override;

    int m_AttackID = 0;
    bool m_HasFire = false;
};

}  // namespace game
