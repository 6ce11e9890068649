#pragma once

#include "enemies/regular/roamers/Roamer.h"

namespace game {

/// Rests at the end of each stroll, and only then may open fire.
class Enemy25 : public Roamer {
protected:
    void OnRandomMoveStart() override { StartSlideStroll({.radius = 5, .minDistance = 4, .time = 0.5f}); }
    void OnRandomMoveExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override { TrackAndAttack("IsAttack1"); }
    void TrackAndAttack(std::string_view trigger);
};

/// Breaks a stroll off as soon as it can fire.
class Enemy26 : public Enemy25 {
    void OnRandomMoveStart() override { StartSlideStroll({.radius = 5, .minDistance = 3, .time = 0.5f}); }
    void OnRandomMoveExecute() override;
    void OnAttackExecute() override { TrackAndAttack("IsAttack"); }
};

/// Fires without aiming whenever a stroll ends within sight of the hero.
class Enemy23 : public Roamer {
    void OnRandomMoveStart() override { StartSlideStroll({.radius = 5, .minDistance = 3, .time = 0.3f}); }
    void OnRandomMoveExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
};

}  // namespace game
