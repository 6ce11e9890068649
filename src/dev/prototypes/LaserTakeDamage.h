#pragma once

#include <string>
#include <vector>

#include "core/BigNumber.h"
#include "core/Engine.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// The prototype laser: a thin aiming line that swells and dies within a second. It deals no damage.
class LaserTakeDamage : public Component {
public:
    static void Describe(Fields<LaserTakeDamage>& fields);

    void Setup(BigNumber damage) { m_LaserDamage = damage * m_DamagePercent / 100; }
    /// The beam follows the object's facing, whatever the direction.
    void Fire(Vec3 direction);
    void StopFire() { SetLaserWidth(0); }
    void SetLaserLine(Vec3 startPoint, Vec3 endPoint);
    void SetLaserWidth(float width);

private:
    void EachFrame() override;
    void WhenDisabled() override;

    void CastBeam();
    float CurrentWidth() const;

    BigNumber m_LaserDamage;
    std::vector<std::string> m_LayerMask;  ///< The layers that stop it.
    float m_DamagePercent = 100;
    float m_LaserWidth = 0;
    float m_LaserLength = 0;
    Ref<engine::LineRenderer> m_LineRenderer;
    Ref<Object> m_FirePos, m_StartPoint, m_EndPoint;
    float m_CurrentTime = 0;  ///< Seconds since it fired.
    bool IsFired = false;
    bool IsFiring = false;
    Vec3 m_Direction;
};

}  // namespace game
