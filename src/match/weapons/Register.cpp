/*
 * Hands the weapon class and its kinds to the engine's registration, guns in one call and drones
 * in another.
 */
#include "Game.h"
#include "match/weapons/WeaponKinds.h"

namespace game {

void RegisterWeaponComponents() {
    engine::Register<Weapon, WeaponRifle, WeaponShotgun, WeaponShotgun_1, WeaponShotgunLightBall, WeaponCannon,
                     WeaponUzi, WeaponUzi1>();
    engine::Register<WeaponDrone, WeaponDrone2, WeaponDrone3, WeaponDroneFire, WeaponDroneIce, WeaponDroneSniper>();
}

}  // namespace game
