#pragma once

#include "enemies/regular/chasers/Chaser.h"

namespace game {

/// A prowler that hurts by touch alone.
class Enemy33 : public Prowler {
    void WhenStarted() override { BattleCry(); }
    void OnRandomMoveStart() override { StartSlideStroll({.radius = 5, .minDistance = 4}); }
};

/// A prowler with no attack state: it fires only when one of its animations says so.
class Enemy38 : public Prowler {
    void OnRandomMoveStart() override {
        StartSlideStroll({.radius = 4, .minDistance = 2, .time = 3, .arrival = 0.15f});
    }
};

}  // namespace game
