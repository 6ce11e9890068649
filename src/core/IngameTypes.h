#pragma once

namespace game {

/// The kind of an entity of a level.
enum class IngameType { PLAYER, ALLIANCE, ENEMY, BULLET, ITEM, DUMMY_TARGET, WEAPON, TRAP, DRONE, COURIER };

enum class LandType { GROUND, FLYING };

/// Chooses the sound of an impact.
enum class ObjectMaterialType { BODY, METAL, STONE, OTHER };

/// What a hit is made of.
enum class DamageType { NORMAL, ICE, FIRE, POISON, CRITICAL };

/// How a hit arrives.
enum class DamageType2 { NONE, IMPACT, BULLET };

/// The kind of a pick-up. `HEALTH` to `POWER` are the boosters.
enum class IngameItemType {
    HEALTH,
    SHIELD,
    ENERGY,
    DAMAGE,
    SPEED,
    ATTACK,
    POWER,
    GOLD,
    MISC,
    RECIPE,
    EQUIPMENT,
    FOOD,
    GEAR,
    GADIUM,
};

/// Whether kills leave no blood marks, marks that fade, or marks that stay.
enum class BloodLifeType { NONE, AUTO_DEACTIVE, NO_AUTO_DEACTIVE };

}  // namespace game
