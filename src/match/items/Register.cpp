/*
 * Hands the item, pickup and trap components to the engine in one call. The shared base `Trap` is
 * absent from the lists, while `TrapSpike`, itself the base of `TrapSaw`, is there in its own
 * right.
 */
#include "Game.h"
#include "match/items/CorePowerItem.h"
#include "match/items/GearItem.h"
#include "match/items/GoldItem.h"
#include "match/items/ItemManager.h"
#include "match/items/Pickup.h"
#include "match/items/RecipeItem.h"
#include "match/items/Traps.h"

namespace game {

void RegisterItemComponents() {
    engine::Register<IngameItem, HealthBooster, PowerBooster, AttackBooster, EnergyBooster, IngameEquipItem>();
    engine::Register<MiscItem, GoldItem, GearItem, RecipeItem>();
    engine::Register<CorePowerItem, Pickup, HealthP, IngameGear, ItemManager>();
    engine::Register<TrapBoom, TrapSaw, TrapSpike, SpikeTrap, TriggerVolume, LaserGate, Teleporter, DroneStation>();
}

}  // namespace game
