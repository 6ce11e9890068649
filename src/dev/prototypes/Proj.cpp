/*
 * Launches a shot once, when it starts, and replaces it with a short effect when it collides.
 * FireGrenade() throws three more shots from m_Barrage, whose template must carry a Proj of its
 * own.
 */
#include "dev/prototypes/Proj.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace game {
namespace {

constexpr Vec3 kImpactLift{0, 0.2f, 0};
constexpr float kImpactSeconds = 1;
constexpr Vec3 kGrenadeOrigin{0, 1, 0};
constexpr Vec3 kGrenadeSpreads[] = {{0, 3, 1}, {1, 3, -1}, {-1, 3, -1}};
constexpr float kGrenadeSeconds = 5;

}  // namespace

void Proj::Describe(Fields<Proj>& fields) {
    fields("MyRB", &Proj::MyRB);
    fields("Speed", &Proj::Speed);
    fields("RandomSpread", &Proj::RandomSpread);
    fields("m_Impact", &Proj::m_Impact);
    fields("m_Barrage", &Proj::m_Barrage);
    fields.Operation("FireGrenade", &Proj::FireGrenade);
}

// The spread is not normalised, so it adds speed as well as angle. With up (0, 1, 0), spread (0,
// 3, 1) and Speed 2 the velocity is (0, 8, 2).
void Proj::WhenStarted() { MyRB->SetVelocity((GetObject().Up() + RandomSpread) * Speed); }

void Proj::WhenCollided(const engine::Collision& collision) {
    Log::Info("Proj hit : {}", collision.other.GetObject().Name());
    GetObject().Destroy();
    if (!m_Impact) return;
    engine::Instantiate(m_Impact, collision.point + kImpactLift, engine::kNoRotation)->Destroy(kImpactSeconds);
}

void Proj::FireGrenade() {
    for (const Vec3& spread : kGrenadeSpreads) {
        const auto grenade = engine::Instantiate(m_Barrage, kGrenadeOrigin, engine::kNoRotation);
        // Must be set before the grenade's WhenStarted() reads it.
        grenade->GetComponent<Proj>()->RandomSpread = spread;
        // Removes grenades that hit nothing.
        grenade->Destroy(kGrenadeSeconds);
    }
}

}  // namespace game
