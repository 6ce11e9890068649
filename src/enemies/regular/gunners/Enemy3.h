#pragma once

#include "enemies/regular/gunners/Gunner.h"

namespace game {

/// A gunner that glides, with no walking animation, and fires where the hero stood when it took aim.
class Enemy3 : public Gunner {
    void WhenStarted() override { BattleCry(); }
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnRandomMoveStart() override;
};

}  // namespace game
