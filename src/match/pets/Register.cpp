/*
 * Registers the drone kinds and the courier's components with the engine; AttackDrone, only a base
 * class here, is left out.
 */
#include "Game.h"
#include "match/pets/Courier.h"
#include "match/pets/DroneKinds.h"

namespace game {

void RegisterPetComponents() {
    engine::Register<Drone_1, Drone_2, Drone_ChainLightning, Drone_Fire, Drone_Ice, Drone_Laser, Drone_Sniper,
                     Drone_Deffense, Drone_DeffenseMaxHealth>();
    engine::Register<Courier, CourierFly, CourierTriggerCollision, CourierPickUpMagnet>();
}

}  // namespace game
