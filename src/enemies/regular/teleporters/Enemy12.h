#pragma once

#include "enemies/regular/teleporters/Blinker.h"

namespace game {

/// A teleporter that always faces the hero, and fires two attacks at once when the hero is in range.
class Enemy12 : public Blinker<Enemy> {
public:
    Enemy12() : Blinker({.fullScale = 1, .hiddenTime = 0.5f, .appearTime = 0.5f, .countsWhileGrowing = false}) {}

    using Enemy::BattleCry;
    void BattleCry() override;

private:
    void EachFrame() override;
    bool WantsToAttack() override { return CanAttack(0); }
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void Event_Attack() override;
};

}  // namespace game
