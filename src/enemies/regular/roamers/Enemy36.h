#pragma once

#include "enemies/regular/roamers/Roamer.h"

namespace game {

/// A roamer with two attacks in turn. It fires from a stroll only across a low obstacle, and otherwise gives chase.
class Enemy36 : public Roamer {
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
    void OnChaseExecute() override { CloseInAndAttack(); }
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnAttackExit() override;
    void Event_Attack() override { Fire(attackID); }

    int attackID = 0;
};

}  // namespace game
