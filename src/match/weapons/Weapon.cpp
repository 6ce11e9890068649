/*
 * Turns a table row into a working weapon and runs its firing cycle. Setup builds one bullet
 * description, shares it with the shoot patterns, arms the sub-weapons and then applies the rank
 * stats to all of them. `OnRunning` counts the reload down, and `Fire` restarts it, gives each
 * pattern the current damage and bullet count and launches it as a routine. Sub-weapons tick with
 * their parent and fire only from within its `Fire`.
 */
#include "match/weapons/Weapon.h"

#include "config/GameData.h"
#include "engine/base/Random.h"
#include "engine/render/Tint.h"
#include "match/combat/Creature.h"
#include "match/effects/ParticleSystems.h"
#include "match/patterns/ShootPattern.h"

namespace game {
namespace {

// Seconds between a volley and its repeat.
constexpr float kDoubleShotDelay = 0.2f;

}  // namespace

void Weapon::Describe(Fields<Weapon>& fields) {
    fields.Inherit<EquipmentItem>();
    fields("m_FirePos", &Weapon::m_FirePos);
    fields("m_FireTarget", &Weapon::m_FireTarget);
    fields("m_FxHeadGun", &Weapon::m_FxHeadGun);
    fields("m_MeshRenderer", &Weapon::m_MeshRenderer);
    fields("m_ShootPatternParent", &Weapon::m_ShootPatternParent);
    fields("m_SubWeapons", &Weapon::m_SubWeapons);
    fields("m_BaseBossDamage", &Weapon::m_BaseBossDamage);
    fields("m_BaseFlyingDamage", &Weapon::m_BaseFlyingDamage);
    fields("m_BaseGroundDamage", &Weapon::m_BaseGroundDamage);
    fields("m_BasePiercing", &Weapon::m_BasePiercing);
    fields("m_BasePushBack", &Weapon::m_BasePushBack);
    fields("m_BaseRicochet", &Weapon::m_BaseRicochet);
}

// The order matters: the bullets copy `m_Damage`, the patterns take `m_BulletInfo`, and the rank
// stats write to both the bullets and the sub-weapons, so each must exist by then. The row is kept
// by pointer and has to outlive the weapon.
void Weapon::InitWeapon(const WeaponConfigData& config) {
    m_WeaponDataConfig = &config;
    m_Damage = m_BaseDamage = config.GetBaseAttackDamage(m_Level);
    m_SpreadAmount = config.spreadAmount;
    InitRateOfFire(config.GetRateOfFire(m_Level));
    m_BulletInfo = DescribeBullets(config);
    for (const Object* slot : m_ShootPatternParent->Children()) {
        if (const auto pattern = slot->GetComponent<ShootPattern>()) Adopt(*pattern);
    }
    InitSubWeapons(config);
    ApplyRankStats(config);
    // Last, since `IsReadyToShoot` refuses until this is set, and a parent drops the sub-weapons
    // that lack it.
    IsReady = true;
}

// Builds a new object each time, so that stats added later change this weapon's bullets and not
// the table row.
std::shared_ptr<BulletInfo> Weapon::DescribeBullets(const WeaponConfigData& config) const {
    auto info = std::make_shared<BulletInfo>();
    info->damage = m_Damage;
    info->speed = config.bulletSpeed;
    info->maxSpeed = config.bulletMaxSpeed;
    info->minSpeed = config.bulletMinSpeed;
    info->accel = config.bulletAccel;
    info->piercing = m_BasePiercing;
    info->pushBack = m_BasePushBack;
    info->ground = m_BaseGroundDamage;
    info->flying = m_BaseFlyingDamage;
    info->boss = m_BaseBossDamage;
    info->ricochet = m_BaseRicochet;
    info->prefabName = config.bulletPrefabName;
    info->endEffectName = config.bulletEndEffectName;
    info->targetType = IngameType::ENEMY;
    return info;
}

void Weapon::InitSubWeapons(const WeaponConfigData& config) {
    for (size_t i = 0; i < m_SubWeapons.size(); ++i) {
        // Sub-weapons and ids pair up by index. With three sub-weapons and two ids, the third gets
        // no row.
        const WeaponConfigData* row = i < config.subWeaponIDs.size()
                                          ? GameData::Instance()->GetWeaponConfigData(config.subWeaponIDs[i])
                                          : nullptr;
        if (!row) {
            Log::Warning("Sub-weapon {} of \"{}\" has no row in the weapon tables, and stays unarmed", i, config.name);
            continue;
        }
        m_SubWeapons[i]->Init(config.subWeaponIDs[i], m_Level, m_Rank, m_Owner, nullptr);
        m_SubWeapons[i]->InitWeapon(*row);
    }
    // Done after the loop, because erasing inside it would shift the indices that pair weapons
    // with ids.
    std::erase_if(m_SubWeapons, [](const Ref<Weapon>& weapon) { return !weapon->IsReady; });
}

// A null pattern is ignored. This one is aimed at once, while those found by `InitWeapon` are
// aimed at each `Fire`.
void Weapon::AddShootPattern(Ref<ShootPattern> pattern) {
    if (!pattern) return;
    Adopt(*pattern);
    Aim(*pattern);
}

void Weapon::Adopt(ShootPattern& pattern) {
    // Old handlers go first, or a pattern adopted before would report each shot more than once.
    pattern.ClearAllEvent();
    pattern.Init(this);
    pattern.SetBulletInfo(m_BulletInfo);
    pattern.onBulletAppearCallback.Add(this, [this] { PlayHeadGunEffect(); });
    pattern.onShotDoneCallback.Add(this, [this] { DoShootDoneEvent(); });
    m_ShootPatterns.push_back(&pattern);
}

void Weapon::Aim(ShootPattern& pattern) {
    // The direction is asked for when the pattern calls this, so it follows a weapon that turns
    // after the shot began.
    pattern.SetFireDirectionDelegate([self = Ref<Weapon>(this)] { return self->GetFireDirection(); });
    pattern.m_FirePos = m_FirePos;
}

void Weapon::SetBulletInfo(std::shared_ptr<BulletInfo> info) {
    m_BulletInfo = std::move(info);
    for (const auto& pattern : m_ShootPatterns) pattern->SetBulletInfo(m_BulletInfo);
}

void Weapon::ActiveDoubleShot(float value) {
    for (const auto& pattern : m_ShootPatterns) pattern->ActiveDoubleShot(value);
}

// A bonus gained earlier still counts: a rate of 2 with a bonus of 0.5 gives a reload of 1 / 2.5 =
// 0.4 seconds.
void Weapon::InitRateOfFire(float rate) {
    m_RateOfFire = rate;
    UpdateReloadTime();
    m_CurrentReloadTime = m_ReloadTime;
}

void Weapon::AddBonusRateOfFire(float rate) {
    m_BonusROF += rate;
    UpdateReloadTime();
}

// With 0.4 seconds left, a new reload of 0.25 cuts the wait to 0.25, while one of 0.6 leaves it at
// 0.4.
void Weapon::ChangeReloadTime(float time) {
    m_ReloadTime = time;
    m_CurrentReloadTime = std::min(m_CurrentReloadTime, time);
}

void Weapon::OnRunning(float deltaTime) {
    // Stops once it reaches zero or below, so an idle weapon saves up no more than one frame's
    // overshoot.
    if (m_CurrentReloadTime > 0) m_CurrentReloadTime -= deltaTime;
    for (const auto& weapon : m_SubWeapons) weapon->OnRunning(deltaTime);
}

void Weapon::Fire() {
    // Added rather than set, so that what the last frame overshot is not lost from the rate of fire.
    m_CurrentReloadTime += m_ReloadTime;
    DoStartShootEvent();
    DoShootDoneEvent();
    for (const auto& pattern : m_ShootPatterns) {
        pattern->Init(this);
        Aim(*pattern);
        // Worked out at every shot, so bonuses gained since the last one count.
        pattern->m_Damage = GetDamage();
        pattern->m_BulletAmount = m_SpreadAmount;
        StartRoutine(Shoot(pattern));
    }
    FireSubWeapon();
}

// Each pattern rolls for its own repeat, after its first volley. The repeat costs no reload.
Routine Weapon::Shoot(Ref<ShootPattern> pattern) {
    pattern->Shoot();
    if (!IsGoodToDoubleShot()) co_return;
    co_await engine::Seconds(kDoubleShotDelay);
    pattern->Shoot();
}

void Weapon::FireSubWeapon() {
    for (const auto& weapon : m_SubWeapons) {
        // A sub-weapon still reloading sits this shot out and waits for the parent's next one.
        if (weapon->IsReadyToShoot()) weapon->Fire();
    }
}

void Weapon::StopFire() {
    for (const auto& pattern : m_ShootPatterns) pattern->StopShot();
}

float Weapon::GetDoubleShotChance() const { return m_Owner->BonusDoubleShot; }

bool Weapon::IsGoodToDoubleShot() const {
    const float chance = GetDoubleShotChance();
    // A chance of 30 repeats about 30 volleys in 100. At zero or less no number is drawn.
    return chance > 0 && engine::Random::Range(0.0f, 100.0f) < chance;
}

// The two bonuses are summed before they are applied. A weapon damage of 40 and an owner's 60,
// with bonuses of 10 and 20 percent, give 100 + 100 * 30 / 100 = 130.
BigNumber Weapon::GetDamage() const {
    const BigNumber base = m_Damage + m_Owner->GetDamage();
    return base + base * (m_BonusDamage + m_Owner->GetBonusOutcomingDamage()) / 100;
}

void Weapon::PlayHeadGunEffect() {
    if (m_FxHeadGun) m_FxHeadGun->play();
}

void Weapon::SetShader(const engine::Material& shader) { engine::Tint::Of(*m_MeshRenderer).SetMaterial(shader); }

}  // namespace game
