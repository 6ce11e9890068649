#pragma once

#include "enemies/regular/gunners/Gunner.h"

namespace game {

/// A gunner that tracks the hero and fires its two attacks in turn, again and again while the attack lasts.
class Enemy4 : public Gunner {
    bool WantsToAttack() const override { return IsPlayerInRangeAttack(0) && IsReadyAttack(attackID); }
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void Event_Fire() override;
    void Event_FireFinish() override { m_Attacked = false; }

    int attackID = 0;  ///< The one that fires next.
};

}  // namespace game
