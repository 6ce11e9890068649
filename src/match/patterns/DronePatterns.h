#pragma once

#include <optional>

#include "match/patterns/ShootPattern.h"

namespace game {

/// A drone's shot: one bullet, of a template that the pattern itself names.
class DronePattern : public ShootPattern {
public:
    void Shoot() override { StartRoutine(FireOne()); }

protected:
    /// Without a speed, the bullet keeps its weapon's.
    explicit DronePattern(std::string_view bullet, std::optional<float> speed = {})
        : m_Bullet(bullet), m_Speed(speed) {}

    virtual bool CanFire() const { return true; }
    virtual void Prepare(Bullet&) {}

private:
    Routine FireOne();

    std::string_view m_Bullet;
    std::optional<float> m_Speed;
};

/// A missile.
class SPDroneAOE : public DronePattern {
public:
    SPDroneAOE() : DronePattern("Bullet_Drone2") {}
    void Shoot() override;
};

/// The first link of a chain of lightning.
class SPDroneChain : public DronePattern {
public:
    SPDroneChain();
    void Shoot() override;

private:
    void Prepare(Bullet& bullet) override;

    int m_IncreaseNumber = 0;  ///< The id of its last chain.
};

/// A ball of fire.
class SPDroneFire : public DronePattern {
public:
    SPDroneFire();
};

/// A spike of ice.
class SPDroneIce : public DronePattern {
public:
    SPDroneIce();
};

/// A level shot at its weapon's fire target.
class SPDroneSniper : public DronePattern {
public:
    SPDroneSniper();

private:
    bool CanFire() const override;
    Vec3 GetFireDirection() const override;
    void Prepare(Bullet& bullet) override;
};

}  // namespace game
