#pragma once

#include "enemies/regular/chasers/Enemy1.h"

namespace game {

/// A chaser with two blows, which turns on the spot before each stroll.
class Enemy14 : public Enemy1 {
    void OnAttackExecute() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
};

}  // namespace game
