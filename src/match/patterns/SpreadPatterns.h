#pragma once

#include "match/patterns/ShootPattern.h"

namespace game {

/// The base of the patterns that fire in volleys of `m_WayNum`, or fire that many rings.
class WayPattern : public ShootPattern {
public:
    static void Describe(Fields<WayPattern>& fields);

    void SetWayNum(int ways) { m_WayNum = ways; }

protected:
    explicit WayPattern(int ways) : m_WayNum(ways) {}

    /// Where one shot of a volley falls, in steps from the volley's middle: alternately to either side.
    float WayOffset(int shot) const;
    bool StartsNewVolley(int shot) const { return shot > 0 && shot % m_WayNum == 0; }
    /// Straight out, turned clockwise from `direction`. Empty when there is no such bullet.
    Ref<Bullet> FireAt(Vec3 position, Vec3 direction, float angle);

    void Validate() const override;

    int m_WayNum;
};

/// Fans, one after another.
class SpNWayShot : public WayPattern {
public:
    static void Describe(Fields<SpNWayShot>& fields);

    SpNWayShot() : WayPattern(5) {}
    void Shoot() override { StartRoutine(FireFans()); }

private:
    Routine FireFans();

    float m_CenterAngle = 0;
    float m_BetweenAngle = 10;
    float m_RoundAngle = 0;  ///< Each shot strays by up to this much.
    float m_TurnAngle = 0;
    int m_BounceWallTime = 0;
};

/// Fans that each turn a little further than the last.
class SPSpiralNwayShot : public WayPattern {
public:
    static void Describe(Fields<SPSpiralNwayShot>& fields);

    SPSpiralNwayShot() : WayPattern(5) {}
    void Shoot() override { StartRoutine(FireSpiral()); }

private:
    Routine FireSpiral();
    Vec3 GetFireDirection() const override;

    float m_StartAngle = 0;
    float m_ShiftAngle = 5;
    float m_BetweenAngle = 5;
    bool m_IsLockOn = false;  ///< It starts from the hero's direction.
};

/// Rings.
class SPCircleShot : public WayPattern {
public:
    static void Describe(Fields<SPCircleShot>& fields);

    SPCircleShot() : WayPattern(1) {}
    void Shoot() override { StartRoutine(FireRings()); }

protected:
    float DrawStartAngle() const;
    /// Leaves out the shots that lie up to `gap` degrees on from the start.
    void FireRing(Vec3 position, Vec3 direction, float start, float gap = -1);

private:
    Routine FireRings();

    bool m_IsRandomStartAngle = false;
};

/// Rings with a gap to slip through.
class SPHoleCircleShot : public SPCircleShot {
public:
    static void Describe(Fields<SPHoleCircleShot>& fields);

    void Shoot() override { StartRoutine(FireOpenRings()); }

private:
    Routine FireOpenRings();

    float m_HoleCenterAngle = 0;
    float m_HoleSize = 20;
};

/// A one-sided fan, all at once, that starts straight ahead.
class ShootPattern_SmallMelee : public WayPattern {
public:
    ShootPattern_SmallMelee() : WayPattern(1) {}
    void Shoot() override { StartRoutine(FireSweep()); }

private:
    Routine FireSweep();
};

class SPSpiderShoot : public ShootPattern_SmallMelee {};

}  // namespace game
