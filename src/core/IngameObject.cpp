/*
 * Ties an entity to the registry through its id, and does the arithmetic of its hit points.
 * Registering again is allowed, and unregistering twice does nothing the second time.
 */
#include "core/IngameObject.h"

#include "core/IngameEntityManager.h"
#include "engine/render/Camera.h"

namespace game {

void IngameObject::Describe(Fields<IngameObject>& fields) {
    fields("m_IngameType", &IngameObject::m_IngameType);
    fields("m_LandType", &IngameObject::m_LandType);
    fields("m_MaterialType", &IngameObject::m_MaterialType);
    fields("IsHideOnRadar", &IngameObject::IsHideOnRadar);
}

void IngameObject::RegisterInScene() {
    const auto registry = IngameEntityManager::Instance();
    // This must come before the new id is written: the old entry is found by the old `m_ID` and
    // would otherwise stay behind.
    registry->RemoveEntity(this);
    m_ID = registry->NextFreeID();
    registry->RegisterEntity(*this);
}

void IngameObject::UnregisterInScene() {
    if (m_ID == kUnregistered) return;
    IngameEntityManager::Instance()->RemoveEntity(this);
    m_ID = kUnregistered;
}

bool IngameObject::IsOutCamera() const {
    const Vec3 point = engine::Camera::Main()->WorldToViewport(Position());
    // The edges count as outside.
    return point.x <= 0 || point.x >= 1 || point.y <= 0 || point.y >= 1;
}

void IngameObject::OnHealing(BigNumber hp) {
    m_HP += hp;
    if (m_HP > m_MaxHP) m_HP = m_MaxHP;
}

// The float divisor matters: in whole numbers 50 / 100 would be 0.
void IngameObject::SetHPper(int per) { m_HP = m_MaxHP * (per / 100.0f); }

// Reckoned from the current hit points: 200 raised by 10 gives 220, whatever the maximum.
void IngameObject::AddHPPer(float per) { m_HP += m_HP * per / 100; }

void IngameObject::AddMaxHPPer(float per) { m_MaxHP += m_MaxHP * per / 100; }

float IngameObject::GetCurrentHPProgress() const { return (m_HP / m_MaxHP).ToFloat(); }

float IngameObject::GetCurrentHpPercentage() const { return (m_HP * (100 / m_MaxHP)).ToFloat(); }

}  // namespace game
