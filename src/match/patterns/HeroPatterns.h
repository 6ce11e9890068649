#pragma once

#include "core/GameTypes.h"
#include "match/patterns/ShootPattern.h"

namespace game {

/// A pattern of a hero's weapon: each shot is one routine, to the sound of that hero's gun.
class HeroPattern : public ShootPattern {
public:
    void Shoot() final { StartRoutine(Shot()); }

protected:
    explicit HeroPattern(CharacterType sound) : m_Sound(sound) {}

    virtual Routine Shot() = 0;
    /// Empty when the pool has no such bullet.
    Ref<Bullet> Launch(Vec3 position, Vec3 direction);
    /// Reports a bullet, with a bang.
    void Announce();

private:
    CharacterType m_Sound;
};

/// A pattern whose bullets start side by side.
class RowPattern : public HeroPattern {
public:
    static void Describe(Fields<RowPattern>& fields);

protected:
    explicit RowPattern(float bulletDistance) : HeroPattern(CharacterType::LARZ), m_BulletDistance(bulletDistance) {}

    /// Draws a row that would be too wide together, for good.
    void FitRow(int count);
    /// How far from the middle of the row that bullet starts.
    float RowOffset(int index, int count) const { return m_BulletDistance * (index + (1 - count) * 0.5f); }
    /// The bullet at that place of a row that runs along the world's x, fired where the weapon aims.
    Ref<Bullet> LaunchAbreast(int index, int count);

private:
    float m_BulletDistance;
};

/// One bullet, or with extra-bullet gears up to three abreast that share its damage.
class SPStraightShoot : public RowPattern {
public:
    SPStraightShoot() : RowPattern(0.25f) {}

    void ActiveDoubleShot(float value) override;

private:
    Routine Shot() override;
    int GetBulletAmount() const override;

    int m_Level = 0;  ///< Extra-bullet gears taken.
};

/// Two bullets at once.
class SPDoubleShoot : public RowPattern {
public:
    SPDoubleShoot() : RowPattern(0.25f) {}

private:
    Routine Shot() override;
};

/// A burst, one bullet after another.
class SPWeaponRifle : public RowPattern {
public:
    SPWeaponRifle() : RowPattern(0.1f) {}

private:
    Routine Shot() override;
};

/// A burst of fast shells, each aimed anew at the weapon's target.
class SPWeaponCannon : public HeroPattern {
public:
    SPWeaponCannon() : HeroPattern(CharacterType::FENRIR) {}

private:
    Routine Shot() override;
};

/// All its bullets at once, fanned out evenly, with a single bang.
class FanPattern : public HeroPattern {
protected:
    explicit FanPattern(float step) : HeroPattern(CharacterType::HANK), m_Step(step) {}

private:
    Routine Shot() override;

    float m_Step;  ///< Degrees between neighbours.
};

class SPWeapon_Shotgun : public FanPattern {
public:
    SPWeapon_Shotgun() : FanPattern(10) {}
};

class SPWeapon_Shotgun_LightBall : public SPWeapon_Shotgun {};

/// The wide fan that a cone gear adds to any weapon.
class SPConeShoot : public FanPattern {
public:
    SPConeShoot() : FanPattern(28) {}

    void SetDamagePercent(float percent) { m_DamagePercent = percent; }
};

/// All its bullets at once, along one line.
class SPWeapon_Uzi : public HeroPattern {
public:
    SPWeapon_Uzi() : HeroPattern(CharacterType::ADA) {}

private:
    Routine Shot() override;
};

/// A piercing beam that reaches as far as the first wall.
class SPLaserShoot : public HeroPattern {
public:
    static void Describe(Fields<SPLaserShoot>& fields);

    SPLaserShoot() : HeroPattern(CharacterType::LARZ) {}

private:
    Routine Shot() override;
    bool FireBeam();
    /// Where the first wall cuts it off, or else its full length.
    Vec3 BeamEnd(Vec3 start, Vec3 direction) const;

    float m_LaserLength = 8;
    std::vector<std::string> m_LayerMask;  ///< The layers that stop it.
};

}  // namespace game
