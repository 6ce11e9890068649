#pragma once

#include "match/patterns/ShootPattern.h"

namespace game {

/// Hovering shots that appear one by one all round the boss, and then turn on the hero.
class MiniBoss7Sp2 : public ShootPattern {
public:
    void Shoot() override { StartRoutine(OnShooting()); }

private:
    Routine OnShooting();
};

class MiniBoss14Sp2 : public MiniBoss7Sp2 {};

/// Hovering shots that line three edges of the arena, and then sweep across it.
class MiniBoss7Sp3 : public ShootPattern {
public:
    void Shoot() override;
};

/// Shots that are put down one by one beside the hero, and left to do what their kind does.
class MiniBoss8Sp3 : public ShootPattern {
public:
    void Shoot() override { StartRoutine(OnShooting()); }

private:
    Routine OnShooting();
    Vec3 GetTargetPlayer() const;
};

/// Six shots at the fire point, turned like the spokes of a wheel and not launched.
class MiniBoss14Sp1 : public ShootPattern {
public:
    void Shoot() override;
};

}  // namespace game
