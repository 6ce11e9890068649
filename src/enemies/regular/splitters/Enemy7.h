#pragma once

#include "enemies/regular/splitters/Splitter.h"

namespace game {

/// A splitter that fires on the move, and leaves no body.
class Enemy7 : public Splitter {
public:
    Enemy7() : Splitter("Enemy7_DarkTreant", 0.2f) {}

    void Dead() override;

private:
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
    void Event_Fire() { Fire(0); }
};

}  // namespace game
