#pragma once

#include "enemies/minibosses/Summoner.h"

namespace game {

/// A summoner that walks up to the hero for one of two strikes or a leap, drawn at random.
class MiniBoss11 : public Summoner {
public:
    MiniBoss11() : Summoner(1.5f, {.minion = "Enemy23_Scarecrow", .interval = 7}) {}

private:
    void InitData() override;
    void OnControlStart() override;
    void OnChaseStart() override { AIDisableToMove(); }
    void OnChaseExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnAttackExit() override { ReloadAll(); }
    void OnJumpStart() override;
    void OnJumpExecute() override;
    void OnJumpExit() override { ReloadAll(); }
    void Event_Attack() override;
    void CrackGround() const;

    int m_AttackID = 0;
    bool m_LockTarget = false;
};

}  // namespace game
