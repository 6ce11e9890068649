#pragma once

#include <vector>

#include "config/EquipmentConfigData.h"
#include "match/combat/Creature.h"
#include "support/GameTest.h"

namespace game {

class Bullet;
class Weapon;

/// A creature that stands still, never dies, shrugs off status effects, and notes what hurts it.
class Dummy : public Creature {
public:
    void OnDamaged(BigNumber damage, DamageType, DamageType2) override { hits.push_back(damage.ToDouble()); }
    BigNumber GetDamage() const override { return attack; }
    int ApplyBuff(const std::shared_ptr<Buff>&) override { return 0; }

    std::vector<double> hits;
    BigNumber attack;
};

/// A shooting range: the real pools, bullets and physics, with no match around them.
class RangeTest : public GameTest {
protected:
    /// The height at which shots fly.
    static constexpr float kLevel = 0.8f;

    RangeTest();

    /// A registered enemy, half a unit in radius.
    Ref<Dummy> PutTarget(float x, float z);
    /// A long wall, one unit thick, across the line of fire unless it is turned.
    void PutWall(float x, float z, float yaw = 0);
    /// A weapon of that class with one pattern, at the origin and facing +z. It goes by `m_Row`.
    Ref<Weapon> Arm(std::string_view kind, std::string_view pattern, int rank = 0, std::string_view patternFields = "");
    /// Those in flight, oldest first.
    static std::vector<Ref<Bullet>> Bullets();

    Ref<Dummy> m_Shooter;
    /// 100 damage, two shots a second, one bullet.
    WeaponConfigData m_Row;
};

}  // namespace game
