#pragma once

#include "enemies/framework/Boss.h"

namespace game {

/// Works through a queue of moves, with a fiercer one in its second stage: it walks off, fires, dashes and leaps.
class Boss2 : public Boss {
public:
    using Boss::BattleCry;
    void BattleCry(float delayTime) override;

private:
    void OnControlStart() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
    void OnChaseStart() override;
    void OnChaseExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnJumpStart() override;
    void OnJumpExecute() override;
    void Event_Attack() override { Fire(engine::Random::Range(1, 4)); }

    void ChangeEnemyState();
    Vec3 GetTargetForDash() const;
    /// At its plain speed: it cannot be slowed.
    void Stride(float factor);
    void Land();

    int m_CurrentBehaviorIndex = 0;
};

}  // namespace game
