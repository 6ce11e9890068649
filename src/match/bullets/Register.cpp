/*
 * Registers the bullet components, together with the orb and the landing mark, in a single call.
 */
#include "Game.h"
#include "match/bullets/Bullet.h"
#include "match/bullets/Bullet13.h"
#include "match/bullets/Bullet16.h"
#include "match/bullets/BulletCircleExplode.h"
#include "match/bullets/BulletDroneChain.h"
#include "match/bullets/BulletFireBall.h"
#include "match/bullets/BulletLaser.h"
#include "match/bullets/BulletOrb.h"
#include "match/bullets/BulletTornado.h"
#include "match/bullets/BulletTrail.h"
#include "match/bullets/BurningZones.h"
#include "match/bullets/DroneBullets.h"
#include "match/bullets/LandingMark.h"

namespace game {

void RegisterBulletComponents() {
    // A new component type has to be added here, with its header above. BurningZone is not listed
    // itself, but the two types derived from it are.
    engine::Register<Bullet, BulletTrail, Bullet13, Bullet16, BulletCircleExplode, BulletFireBall, BulletFireBurn,
                     BulletMiniBoss14, BulletTornado, BulletDroneIce, BulletDroneSniper, BulletDroneMissile,
                     BulletDroneChain, BulletEarthBlast, BulletLaser, BulletOrb, LandingMark>();
}

}  // namespace game
