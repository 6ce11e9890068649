#pragma once

#include "enemies/framework/Boss.h"

namespace game {

/// A mini-boss that strolls, and uses its three attacks in turn. The turn carries over into its next life.
class RotatingBoss : public Boss {
protected:
    static constexpr int kAttackCount = 3;

    RotatingBoss() = default;
    explicit RotatingBoss(float scale) : Boss(scale) {}

    void OnControlStart() override {
        Boss::OnControlStart();
        ChangeState(EnemyMoveRandomState);
    }
    /// All its attacks share one cooldown.
    void OnAttackExit() override {
        NextAttack();
        ReloadAll();
    }
    void Event_Attack() override { Fire(m_AttackID); }

    void NextAttack() { m_AttackID = (m_AttackID + 1) % kAttackCount; }
    std::string_view NumberedTrigger() const {
        return std::array{"IsAttack1", "IsAttack2", "IsAttack3"}.at(m_AttackID);
    }

    int m_AttackID = 0;
};

}  // namespace game
