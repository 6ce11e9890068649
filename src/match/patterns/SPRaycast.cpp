/*
 * Between `Shoot` and `StopShot`, casts a line between two markers in each frame and hurts the
 * first thing that it meets, if that can take damage. No bullet or shot callback is involved.
 */
#include "match/patterns/SPRaycast.h"

#include "config/StatConfig.h"
#include "core/ITakenDamage.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace game {

void SPRaycast::Describe(Fields<SPRaycast>& fields) {
    fields.Inherit<ShootPattern>();
    fields("m_StartPos", &SPRaycast::m_StartPos);
    fields("m_EndPos", &SPRaycast::m_EndPos);
    fields("m_LayerMask", &SPRaycast::m_LayerMask);
}

void SPRaycast::EachFrame() {
    // A zero delta means that game time stands still, and the beam must not hurt then.
    if (!m_IsShoot || Time::Delta() == 0) return;
    engine::LayerMask layers = 0;
    for (const std::string& layer : m_LayerMask) layers |= engine::Layers::Mask({layer});
    const auto hit = engine::Physics::Linecast(m_StartPos->Position(), m_EndPos->Position(), layers);
    if (!hit) return;
    if (const auto victim = hit->collider->GetComponent<ITakenDamage>())
        victim->OnHit(GetDamage(), {}, DamageType2::BULLET);
}

}  // namespace game
