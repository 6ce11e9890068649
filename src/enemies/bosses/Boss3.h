#pragma once

#include "enemies/framework/Boss.h"

namespace game {

/// Holds a post at the top of its arena: three shots, then a rush and a bite, and back. In its second stage it takes
/// wing, and its shots are a breath of fire, a volley and a fire ball.
class Boss3 : public Boss {
public:
    static void Describe(Fields<Boss3>& fields);

    using Boss::BattleCry;
    void BattleCry(float delayTime) override;

private:
    void EachFrame() override;
    void OnControlStart() override;
    void OnControlExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnChaseStart() override;
    void OnChaseExecute() override;
    void OnDeadStart() override;
    void RushAndBite();
    void WalkBack();

    void Event_Fire1();
    void Event_Fire2();
    void Event_Bite();
    void PreBreath();
    void RunBreath();
    void StopBreath();

    int m_CurrentBehaviorIndex = 0;
    int m_FireID1 = 0;  ///< The next shot from the ground,
    int m_FireID2 = 0;  ///< and from the air.
    bool m_IsFly = false;
    bool m_IsMoveForward = false;
    bool m_IsMoveBackward = false;
};

}  // namespace game
