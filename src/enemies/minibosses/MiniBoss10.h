#pragma once

#include "enemies/framework/Boss.h"

namespace game {

/// Swings at the hero, which also sends a shot when the hero is out of reach, and leaps, at most twice in a row.
class MiniBoss10 : public Boss {
public:
    static void Describe(Fields<MiniBoss10>& fields);

    MiniBoss10() : Boss(2) {}

private:
    void InitData() override;
    void WhenTriggerEntered(Collider& other) override;
    void OnControlStart() override;
    void OnChaseStart() override;
    void OnChaseExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnJumpStart() override;
    void OnJumpExecute() override;
    void OnJumpExit() override { Reload(0); }
    void Event_Attack() override;
    void Event_EndAttack();

    bool m_IsJumpAttack = false;  ///< In the air.
    int m_JumpCount = 0;
};

}  // namespace game
