/*
 * Holds what the patterns share: where and which way to fire, how a bullet gets its values, and
 * who hears of a shot. `TakeBullet` spawns a bullet and fills it from `m_BulletInfo`, which must
 * be set by then; the pattern then launches it. The setters keep one listener per event.
 */
#include "match/patterns/ShootPattern.h"

#include "core/StatType.h"
#include "engine/base/Random.h"
#include "match/bullets/Bullet.h"
#include "match/weapons/Weapon.h"

namespace game {
namespace {

/// Each bullet's damage is scaled by a draw between these.
constexpr float kLeastDamage = 0.95f;
constexpr float kMostDamage = 1.05f;

// Clearing first means that a new listener displaces the old one, whoever owned it, so setting a
// callback twice does not make it run twice.
void Replace(engine::Signal<>& event, engine::Owner owner, ShootPattern::Callback listener) {
    event.Clear();
    event.Add(owner, std::move(listener));
}

}  // namespace

void ShootPattern::Describe(Fields<ShootPattern>& fields) {
    fields("m_FirePos", &ShootPattern::m_FirePos);
    fields("m_FireDirect", &ShootPattern::m_FireDirect);
    fields("m_DamagePercent", &ShootPattern::m_DamagePercent);
    fields("m_FireRate", &ShootPattern::m_FireRate);
}

void ShootPattern::SetShotDoneCallback(engine::Owner owner, Callback listener) {
    Replace(onShotDoneCallback, owner, std::move(listener));
}

void ShootPattern::SetStartShootCallback(engine::Owner owner, Callback listener) {
    Replace(onStartShootCallback, owner, std::move(listener));
}

void ShootPattern::SetBulletAppearCallback(engine::Owner owner, Callback listener) {
    Replace(onBulletAppearCallback, owner, std::move(listener));
}

void ShootPattern::ClearAllEvent() {
    onShotDoneCallback.Clear();
    onStartShootCallback.Clear();
    onBulletAppearCallback.Clear();
}

Ref<Bullet> ShootPattern::TakeBullet(std::string_view name, Vec3 position) {
    const Ref<Bullet> bullet = Bullet::Spawn(name, position);
    // Patterns rely on this null to end their shot, so it must be passed on.
    if (!bullet) return nullptr;
    ConfigBullet(*bullet);
    bullet->SetPosition(position);
    return bullet;
}

void ShootPattern::ConfigBullet(Bullet& bullet) {
    const BulletInfo& info = *m_BulletInfo;
    // Drawn anew for each bullet. A damage of 200 at 50 percent gives 100, and the draw then puts
    // it between 95 and 105.
    const BigNumber damage = GetDamage() * (m_DamagePercent / 100) * engine::Random::Range(kLeastDamage, kMostDamage);
    bullet.InitBullet(damage, info.targetType);
    bullet.InitSpeed(info.speed, info.maxSpeed, info.minSpeed, info.accel);
    bullet.AddStatConfig(StatType::CRITICAL, info.criticalChance);
    bullet.AddStatConfig(StatType::CRITICAL_DAMAGE, info.criticalDamage);
    bullet.AddStatConfig(StatType::DAMAGE_TO_BOSS, info.boss);
    bullet.AddStatConfig(StatType::GROUND_DAMAGE, info.ground);
    bullet.AddStatConfig(StatType::AIR_DAMAGE, info.flying);
    bullet.AddStatConfig(StatType::PIERCING, info.piercing);
    bullet.AddStatConfig(StatType::PUSH_BACK, info.pushBack);
    // Drops the fraction, so 2.7 counts as 2.
    bullet.AddStatConfig(StatType::RICOCHET_SHOT, std::trunc(info.ricochet));
    bullet.AddStatConfig(StatType::DEATH_TOUCH, info.deadTouch);
    bullet.SetEndEffectName(info.endEffectName);
    bullet.SetDamage(damage);
    // The buffs are shared pointers, so bullets of one weapon are handed the same buff objects.
    for (const auto& buff : info.buffes) bullet.ApplyBuff(buff);
}

// The weapon's fire point comes first, then the pattern's own marker, then the position of the
// pattern itself.
Vec3 ShootPattern::GetFirePos() const {
    if (m_Weapon && m_Weapon->FirePoint()) return m_Weapon->FirePoint()->Position();
    return m_FirePos ? m_FirePos->Position() : Position();
}

Vec3 ShootPattern::GetFireDirection() const {
    // With `m_FireDirect` set, `m_FirePos` must be set too. The result is the gap between the
    // markers, so its length is not necessarily 1.
    if (m_FireDirect) return m_FireDirect->Position() - m_FirePos->Position();
    return m_GetFireDirection ? m_GetFireDirection() : Forward();
}

}  // namespace game
