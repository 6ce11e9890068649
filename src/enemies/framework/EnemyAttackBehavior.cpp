/*
 * Runs one enemy attack from its table row: it hands the bullet data, aim and damage to a
 * ShootPattern, then counts down the recharge. Init must come first, since the recharge, the
 * damage and the bullet data are read through the config and the owner it stores. After that
 * Attack fires and restarts the recharge, while OnRunning wears it down. The subclasses wrap
 * Attack and StopAttack with their own warnings, lines or animation.
 */
#include "enemies/framework/EnemyAttackBehavior.h"

#include "config/EnemyRecords.h"
#include "enemies/framework/Enemy.h"
#include "engine/scene/Animator.h"
#include "match/flow/IngameManager.h"
#include "match/hero/Character.h"
#include "match/patterns/ShootPattern.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"

namespace game {

void EnemyAttackBehavior::Describe(Fields<EnemyAttackBehavior>& fields) {
    fields("m_SPShoot", &EnemyAttackBehavior::m_SPShoot);
}

void EnemyAttackBehavior::Init(const EnemyAttackDataConfig& config, Ref<Enemy> owner, Ref<engine::Animator> animator) {
    m_Config = &config;
    m_Owner = owner;
    m_Animator = animator;
    // Needs m_Config and m_Owner, because the recharge time is looked up by the owner's level.
    Reload();
    // A pattern already named through the described field wins over the one on this object.
    if (!m_SPShoot) m_SPShoot = GetComponent<ShootPattern>();
    if (m_SPShoot) SetShootPatternInfo();
}

void EnemyAttackBehavior::SetShootPatternInfo() {
    // The bullet info carries the row's plain damage; the figure scaled by level and difficulty
    // goes into m_Damage below, as it stands at Init.
    m_SPShoot->SetBulletInfo(std::make_shared<BulletInfo>(GetBulletInfo()));
    // Asked for at call time through a virtual method, so a cannon answers with its saved target
    // and other attacks with their facing.
    m_SPShoot->SetFireDirectionDelegate([self = Ref(this)] { return self->GetFireDirection(); });
    m_SPShoot->m_FirePos = GetObject();
    m_SPShoot->m_Damage = GetDamage();
    m_SPShoot->m_BulletAmount = GetBulletAmount();
}

BulletInfo EnemyAttackBehavior::GetBulletInfo() const {
    return {.damage = m_Config->damage,
            .speed = m_Config->bulletSpeed,
            .maxSpeed = m_Config->bulletMaxSpeed,
            .minSpeed = m_Config->bulletMinSpeed,
            .accel = m_Config->bulletAccelSpeed,
            .prefabName = m_Config->bulletPrefab,
            .endEffectName = m_Config->endEffectName,
            .targetType = IngameType::PLAYER};
}

void EnemyAttackBehavior::Attack() {
    if (m_SPShoot) m_SPShoot->Shoot();
    Reload();
}

void EnemyAttackBehavior::StopAttack() {
    if (m_SPShoot) m_SPShoot->StopShot();
}

void EnemyAttackBehavior::OnRunning() {
    if (m_CurrentRechargeTime > 0) m_CurrentRechargeTime -= Time::Delta();
}

float EnemyAttackBehavior::GetMaxRechargeTime() const { return m_Config->GetReloadTime(m_Owner->GetLevel()); }

BigNumber EnemyAttackBehavior::GetDamage() const {
    // The difficulty point is a percentage: a level damage of 40 at 150 points gives 60.
    return BigNumber(m_Config->GetDamage(m_Owner->GetLevel())) * ProfileManager::MyProfile().GetDifficultyPoint() / 100;
}

float EnemyAttackBehavior::GetAttackRange() const { return m_Config->attackRange; }

int EnemyAttackBehavior::GetBulletAmount() const { return m_Config->bulletAmount; }

void EAB_CannonShot::Describe(Fields<EAB_CannonShot>& fields) {
    fields.Inherit<EnemyAttackBehavior>();
    fields("warningzone", &EAB_CannonShot::warningzone);
}

void EAB_CannonShot::PreAttack() {
    if (!warningzone) return;
    // Uses the target saved by SaveTargetPlayer, so that call has to come before the wind-up.
    warningzone->SetPosition(engine::Flat(m_Target));
    warningzone->SetActive(true);
}

void EAB_CannonShot::Attack() {
    EnemyAttackBehavior::Attack();
    // Takes the ground warning away as soon as the shot is released.
    StopAttack();
}

void EAB_CannonShot::StopAttack() {
    EnemyAttackBehavior::StopAttack();
    if (warningzone) warningzone->SetActive(false);
}

void EAB_CannonShot::SaveTargetPlayer(Vec3 range) {
    m_Target = IngameManager::Instance()->CurrentCharacter()->Position() + range;
}

void EAB_Enemy16::Describe(Fields<EAB_Enemy16>& fields) {
    fields.Inherit<EnemyAttackBehavior>();
    fields("m_PreLine", &EAB_Enemy16::m_PreLine);
    fields("m_FireLine", &EAB_Enemy16::m_FireLine);
}

void EAB_Enemy16::Attack() {
    EnemyAttackBehavior::Attack();
    m_FireLine->SetActive(true);
}

void EAB_Enemy16::StopAttack() {
    EnemyAttackBehavior::StopAttack();
    HideLines();
}

void EAB_Enemy16::HideLines() {
    m_PreLine->SetActive(false);
    m_FireLine->SetActive(false);
}

void EAB_SmallMelee::Attack() {
    EnemyAttackBehavior::Attack();
    m_SPShoot->Shoot();
    m_Animator->Play("attack");
}

void EAB_SpiderFire::Attack() {
    EnemyAttackBehavior::Attack();
    m_SPShoot->Shoot();
    Active(false);
}

}  // namespace game
