#pragma once

#include "match/patterns/ShootPattern.h"

namespace game {

/// The base of the patterns that fire their bullets one by one, `m_FireRate` apart.
class SalvoPattern : public ShootPattern {
public:
    void Shoot() final { StartRoutine(FireSalvo()); }

private:
    virtual void Launch(Bullet& bullet) = 0;
    Routine FireSalvo();
};

/// Straight ahead.
class SpLinearShot : public SalvoPattern {
    void Launch(Bullet& bullet) override;
};

/// Shells lobbed at the point that its host names.
class SpCannonShot : public SalvoPattern {
public:
    static void Describe(Fields<SpCannonShot>& fields);

private:
    void Validate() const override;
    void Launch(Bullet& bullet) override;

    float angle = 20;
};

/// Shots that home on the hero for a part of their flight.
class SpCharsingShot : public SalvoPattern {
public:
    static void Describe(Fields<SpCharsingShot>& fields);

private:
    void Launch(Bullet& bullet) override;

    float m_TimeCharseStart = 0;
    float m_TimeCharseEnd = 0;
};

/// Rockets that pick their own targets, and splash.
class SPChasingRocket : public SalvoPattern {
    void Launch(Bullet& bullet) override;
};

}  // namespace game
