/*
 * Throws a pick-up into the air and, once it has come to rest, tests whether the hero can walk to
 * it. If he cannot, the item is deactivated.
 */
#include "match/items/MiscItem.h"

#include "core/Utilss.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "match/flow/IngameManager.h"
#include "match/hero/Character.h"

namespace game {

namespace {

constexpr float kScatter = 0.2f;  ///< Sideways, for each unit upwards.
constexpr float kWeakestThrow = 8;
constexpr float kStrongestThrow = 12;

}  // namespace

void MiscItem::Describe(Fields<MiscItem>& fields) {
    fields.Inherit<IngameItem>();
    fields("m_Rigidbody", &MiscItem::m_Rigidbody);
}

void MiscItem::WhenCreated() {
    // A body bound through the field takes precedence over the one found on the object.
    if (!m_Rigidbody) m_Rigidbody = GetComponent<engine::RigidBody>();
}

void MiscItem::BlowUp() {
    const float x = engine::Random::Range(-kScatter, kScatter);
    const float z = engine::Random::Range(-kScatter, kScatter);
    // Normalising first keeps the random slant from changing the strength, which is drawn
    // separately between 8 and 12.
    m_Rigidbody->AddImpulse(engine::Normalized(Vec3(x, 1, z)) * engine::Random::Range(kWeakestThrow, kStrongestThrow));
}

void MiscItem::EachStep() {
    const float mass = m_Rigidbody->Mass();
    m_Rigidbody->AddForce(engine::Physics::kGravity * mass * mass);
    if (m_Rigidbody->Velocity() != engine::kZero) return;
    walkCouriercanPick = true;
    // The exchange returns the old flag, so the path is tested once until the flag is cleared.
    // With no hero at that moment, the item stays.
    if (std::exchange(m_IsPathChecked, true)) return;
    const auto hero = IngameManager::Instance() ? IngameManager::Instance()->CurrentCharacter() : nullptr;
    if (hero && !Utilss::HasPath(Position(), hero->Position())) Deactive();
}

}  // namespace game
