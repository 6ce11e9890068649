/*
 * Makes the shooting patterns known to the engine, in three groups: those built on `HeroPattern`,
 * a mixed group, and those of the drones. `HeroPattern`, `RowPattern` and `SalvoPattern` are not
 * listed, being abstract. `SPDroneLaser` stands with the drones although it derives straight from
 * `ShootPattern`.
 */
#include "Game.h"
#include "match/patterns/DronePatterns.h"
#include "match/patterns/HeroPatterns.h"
#include "match/patterns/SPDroneLaser.h"
#include "match/patterns/SPRaycast.h"
#include "match/patterns/SalvoPatterns.h"
#include "match/patterns/SpCannonRandomShot.h"
#include "match/patterns/SpreadPatterns.h"

namespace game {

void RegisterPatternComponents() {
    engine::Register<SPStraightShoot, SPDoubleShoot, SPWeaponRifle, SPWeaponCannon, SPWeapon_Shotgun,
                     SPWeapon_Shotgun_LightBall, SPConeShoot, SPWeapon_Uzi, SPLaserShoot>();
    engine::Register<SpNWayShot, SPSpiralNwayShot, SpLinearShot, SPCircleShot, SPHoleCircleShot,
                     ShootPattern_SmallMelee, SPSpiderShoot, SpCannonShot, SpCannonRandomShot, SpCharsingShot,
                     SPChasingRocket, SPRaycast>();
    engine::Register<SPDroneAOE, SPDroneChain, SPDroneFire, SPDroneIce, SPDroneSniper, SPDroneLaser>();
}

}  // namespace game
