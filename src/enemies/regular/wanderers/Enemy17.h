#pragma once

#include "enemies/framework/Enemy.h"

namespace game {

/// The healer. Once the hero has come near it strolls about, and between strolls heals, attacks, attacks and so on.
class Enemy17 : public Enemy {
public:
    static void Describe(Fields<Enemy17>& fields);

    void Dead() override;

private:
    void OnControlStart() override { ChangeState(EnemyIdleState); }
    void OnIdleStart() override { Halt(); }
    void OnIdleExecute() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnHealingStart() override;
    void OnHealingExecute() override;

    Ref<Object> HealArea;
    int attackCount = 0;  ///< Attacks and casts begun; it carries over into its next life.
};

}  // namespace game
