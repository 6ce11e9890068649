#pragma once

#include "enemies/framework/Boss.h"

namespace game {

/// Spins at the hero, fires a volley, spins again, and walks off.
class MiniBoss3 : public Boss {
public:
    static void Describe(Fields<MiniBoss3>& fields);

    MiniBoss3() : Boss(2) {}

private:
    void WhenTriggerEntered(Collider& other) override;
    void OnControlStart() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
    void OnRandomMoveExit() override { m_CharseCountTmp = 0; }
    void OnChaseStart() override;
    void OnChaseExecute() override;
    void OnChaseExit() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void Event_Attack() override;
    void ShowWarning(bool isShown);

    Ref<Object> m_WarningAttack;  ///< Optional; it starts hidden.
    int m_AttackId = 0;
    int m_CharseCountTmp = 0;  ///< Spins since the last walk.
};

}  // namespace game
