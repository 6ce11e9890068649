/*
 * Runs a one-second beam from a clock that Fire() sets to zero. While IsFiring holds, each frame
 * advances the clock, casts a ray to find where the beam ends, and sets the width for that moment.
 * CastBeam() moves the line and both end markers together through SetLaserLine().
 */
#include "dev/prototypes/LaserTakeDamage.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/World.h"

namespace game {
namespace {

constexpr float kAimingWidth = 0.1f;
// Seconds after firing.
constexpr float kSwellsAt = 0.5f;
constexpr float kShrinksAt = 0.75f;
constexpr float kEndsAt = 1;

}  // namespace

void LaserTakeDamage::Describe(Fields<LaserTakeDamage>& fields) {
    fields("m_LayerMask", &LaserTakeDamage::m_LayerMask);
    fields("m_DamagePercent", &LaserTakeDamage::m_DamagePercent);
    fields("m_LaserWidth", &LaserTakeDamage::m_LaserWidth);
    fields("m_LaserLength", &LaserTakeDamage::m_LaserLength);
    fields("m_LineRenderer", &LaserTakeDamage::m_LineRenderer);
    fields("m_FirePos", &LaserTakeDamage::m_FirePos);
    fields("m_StartPoint", &LaserTakeDamage::m_StartPoint);
    fields("m_EndPoint", &LaserTakeDamage::m_EndPoint);
}

void LaserTakeDamage::Fire(Vec3 direction) {
    // Firing again during a beam restarts it from the thin aiming line.
    m_CurrentTime = 0;
    m_Direction = direction;
    IsFired = false;
    IsFiring = true;
    SetLaserWidth(0);
}

void LaserTakeDamage::SetLaserLine(Vec3 startPoint, Vec3 endPoint) {
    m_LineRenderer->SetPoints({startPoint, endPoint});
    m_StartPoint->SetPosition(startPoint);
    m_EndPoint->SetPosition(endPoint);
}

void LaserTakeDamage::SetLaserWidth(float width) { m_LineRenderer->SetWidth(width); }

void LaserTakeDamage::EachFrame() {
    if (engine::Use<engine::Input>().WasPressed(engine::Key::F)) Fire(engine::kZero);
    if (!IsFiring) return;
    m_CurrentTime += Time::Delta();
    CastBeam();
    SetLaserWidth(CurrentWidth());
    // Comes after the width is set, so that the last frame still runs and leaves the line at width
    // 0.
    IsFiring = m_CurrentTime < kEndsAt;
}

void LaserTakeDamage::WhenDisabled() {
    // The line may go first when the scene ends.
    if (m_LineRenderer) StopFire();
}

void LaserTakeDamage::CastBeam() {
    const engine::Ray ray{m_FirePos->Position(), Forward()};
    // Combines the named layers into one mask by adding each one's bits. The names are looked up
    // again on every cast.
    engine::LayerMask layers = 0;
    for (const std::string& layer : m_LayerMask) layers |= engine::Layers::Mask({layer});
    const auto hit = engine::Physics::Raycast(ray, m_LaserLength, layers);
    // Without a hit the beam reaches its full length.
    SetLaserLine(ray.origin, hit ? hit->point : ray.At(m_LaserLength));
}

// With an m_LaserWidth of 2, the line is 0.1 wide at 0.3 seconds, 1.2 at 0.6 and 0.2 at 0.9. The
// last frame can overshoot, say to 1.02, and max() keeps that from giving a negative width.
float LaserTakeDamage::CurrentWidth() const {
    if (m_CurrentTime < kSwellsAt) return kAimingWidth;
    if (m_CurrentTime < kShrinksAt) return m_LaserWidth * m_CurrentTime;
    return m_LaserWidth * std::max(0.0f, kEndsAt - m_CurrentTime);
}

}  // namespace game
