#pragma once

#include "enemies/framework/Boss.h"
#include "engine/physics/Collider.h"

namespace game {

/// Reaches the hero by a leap and by a sprint in turn, and ends each with a swing.
class MiniBoss12 : public Boss {
public:
    static void Describe(Fields<MiniBoss12>& fields);

    MiniBoss12() : Boss(2) {}

private:
    void InitData() override;
    void OnControlExecute() override;
    void OnChaseStart() override;
    void OnChaseExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnAttackExit() override;
    void OnJumpStart() override;
    void OnJumpExecute() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
    void Event_Attack() override;
    void Event_EndAttack();

    Ref<engine::BoxCollider> m_BoxAttack;
    int m_AttackID = 0;  ///< 0 for the leap, 1 for the sprint.
};

}  // namespace game
