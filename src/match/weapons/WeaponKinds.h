#pragma once

#include "match/weapons/Weapon.h"

namespace game {

/// Larz's guns, which grow with his level in the match.
class WeaponRifle : public Weapon {
    void ExecuteIngameLevel(int level) override;
};

/// A shotgun that keeps the pellets and damage of its table row.
class WeaponShotgun_1 : public Weapon {
public:
    void InitWeapon(const WeaponConfigData& config) override;
};

/// Hank's four pellets, which grow with his level in the match.
class WeaponShotgun : public WeaponShotgun_1 {
    void ExecuteIngameLevel(int level) override;
};

/// A shotgun that gains a ball with every rank.
class WeaponShotgunLightBall : public WeaponShotgun_1 {
public:
    void InitWeapon(const WeaponConfigData& config) override;
};

/// Fenrir's cannons, which swivel after his target.
class WeaponCannon : public Weapon {
public:
    void OnRunning(float deltaTime) override;

private:
    void ExecuteIngameLevel(int level) override;
};

/// Ada's guns, which go by their table rows alone.
class WeaponUzi : public Weapon {};
class WeaponUzi1 : public Weapon {};

/// A drone's gun: its kind sets the rate of fire, whatever its table row says.
class WeaponDrone : public Weapon {
public:
    WeaponDrone() = default;

    void InitWeapon(const WeaponConfigData& config) override;

protected:
    /// Shots a second.
    static constexpr float kSlowRate = 0.33f;
    static constexpr float kQuickRate = 0.5f;

    explicit WeaponDrone(float rate) : m_FixedRate(rate) {}

private:
    float m_FixedRate = kSlowRate;
};

class WeaponDrone2 : public WeaponDrone {};
class WeaponDrone3 : public WeaponDrone {};

class WeaponDroneFire : public WeaponDrone {
public:
    WeaponDroneFire() : WeaponDrone(kQuickRate) {}
};

class WeaponDroneIce : public WeaponDrone {
public:
    WeaponDroneIce() : WeaponDrone(kQuickRate) {}
};

class WeaponDroneSniper : public WeaponDrone {
public:
    WeaponDroneSniper() : WeaponDrone(kQuickRate) {}
};

}  // namespace game
