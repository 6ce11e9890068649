/*
 * Replaces the base handling of contacts: on the ground the bomb throws out three lobbed shells
 * and ends, and on the hero it deals a critical hit. Wall bounces and piercing play no part.
 */
#include "match/bullets/Bullet16.h"

#include "core/Keys.h"
#include "engine/physics/Collider.h"

namespace game {
namespace {

// A bomb at x 10, z 20 aims its shells at (10, 16), (6, 24) and (14, 24).
constexpr Vec3 kLandingOffsets[] = {{0, 0, -4}, {-4, 0, 4}, {4, 0, 4}};
constexpr float kBurstHeight = 0.4f;
constexpr float kShellSpeedShare = 0.8f;
constexpr float kShellAngle = 30;

}  // namespace

void Bullet16::WhenTriggerEntered(Collider& other) {
    if (IsExecuted) return;
    if (m_EnableDestroy && other.HasTag(Keys::Tags_Ground)) {
        // Bursts first, because `Shatter` gives this bullet back to the pool.
        OnExplode();
        Shatter();
    } else if (m_TargetType == IngameType::PLAYER && IsTarget(other)) {
        if (const auto hero = other.GetComponent<ITakenDamage>()) {
            ApplyBuff(*hero);
            hero->OnHit(m_Damage, m_StatConfigs, DamageType::CRITICAL, DamageType2::BULLET);
            // The bomb is not destroyed here, but from now on it ignores the ground too and so
            // cannot burst.
            IsExecuted = true;
        }
        ShowEndEffect();
    }
}

void Bullet16::OnExplode() {
    const Vec3 start = Position() + engine::kUp * kBurstHeight;
    for (const Vec3& offset : kLandingOffsets) {
        const Ref<Bullet> shell = Spawn("BulletEnemy_13", start);
        if (!shell) return;
        shell->InitBullet(GetDamage(), m_TargetType);
        shell->InitSpeed(m_Speed * kShellSpeedShare, m_MaxSpeed, m_MinSpeed, m_Accel);
        shell->FireCannonSetup(engine::Flat(start + offset), kShellAngle, false);
    }
}

}  // namespace game
