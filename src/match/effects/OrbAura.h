#pragma once

#include <memory>
#include <vector>

#include "core/BigNumber.h"
#include "core/Engine.h"

namespace game {

class Buff;
class BulletOrb;

/// A ring of orbs that circles the hero and hurts the enemies that it brushes.
class OrbAura : public Component {
public:
    static void Describe(Fields<OrbAura>& fields);

    void Setup(BigNumber damage, Ref<Object> owner);
    /// Every orb will pass the status effect on.
    void ApplyBuff(const std::shared_ptr<Buff>& buff);
    void Active(bool isActive);

private:
    void EachFrame() override;

    Ref<Object> m_Owner;
    Vec3 m_RotateSpeed;  ///< Degrees a second.
    std::vector<Ref<BulletOrb>> m_BulletOrbs;
};

}  // namespace game
