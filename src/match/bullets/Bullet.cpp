/*
 * Takes a bullet from its pool, fills it for a launch and returns it when it is done. The states
 * pair each way to fly with its handlers, and `OnRunning`, in the global state, counts down the
 * lifetime. Objects are reused, so a field that neither `Reset` nor the next `Init` call sets
 * keeps its value from the previous shot.
 */
#include "match/bullets/Bullet.h"

#include "core/PrefabManager.h"
#include "core/StatType.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace game {

const State<Bullet> Bullet::BulletWaitingState{nullptr, nullptr, nullptr};
const State<Bullet> Bullet::BulletGlobalState{nullptr, &Bullet::OnRunning, nullptr};
const State<Bullet> Bullet::BulletFireForwardState{&Bullet::OnStartFireToward, &Bullet::OnFiringToward, nullptr};
const State<Bullet> Bullet::BulletFireCannonState{&Bullet::OnStartFireCannon, &Bullet::OnFiringCannon, nullptr};
const State<Bullet> Bullet::BulletChasingRocket{&Bullet::OnChasingRocketStart, &Bullet::OnChasingRocketExecute,
                                                &Bullet::OnChasingRocketExit};
const State<Bullet> Bullet::BulletFireCharseState{&Bullet::OnStartFireCharse, &Bullet::OnFiringCharse, nullptr};

void Bullet::Describe(Fields<Bullet>& fields) {
    fields.Inherit<IngameObject>();
    fields("m_EndEffectName", &Bullet::m_EndEffectName);
    fields("m_TargetType", &Bullet::m_TargetType);
    fields("m_Collider", &Bullet::m_Collider);
    fields("m_EnableDestroy", &Bullet::m_EnableDestroy);
    fields.Operation("Destroy", &Bullet::Destroy);
}

Ref<Bullet> Bullet::Spawn(std::string_view name, Vec3 position) {
    const Ref<Object> object = PrefabManager::Instance()->SpawnBulletPool(name, position);
    if (!object) return nullptr;
    const Ref<Bullet> bullet = object->GetComponent<Bullet>();
    bullet->RegisterInScene();
    return bullet;
}

void Bullet::WhenCreated() {
    m_IngameType = IngameType::BULLET;
    m_Rigidbody = GetComponent<engine::RigidBody>();
    // A collider set through the described field wins over the search.
    if (!m_Collider) m_Collider = GetComponentInChildren<Collider>(engine::Include::Inactive);
    Init();
    m_StateMachine.SetCurrentState(BulletWaitingState);
    m_StateMachine.SetGlobalState(BulletGlobalState);
}

// Comes before `AddStatConfig`, `SetPiercing` and the like, since it wipes the stats that they
// set.
void Bullet::InitBullet(BigNumber damage, IngameType targetType) {
    m_Damage = m_MaxDamage = damage;
    m_TargetType = targetType;
    m_Buffes.clear();
    GetObject().SetLocalScale(1);
    // `Reset` leaves this flag alone, so without this line a reused bullet that had struck would
    // ignore every contact.
    IsExecuted = false;
    ResetStats();
    ClearStatConfig();
}

void Bullet::InitSpeed(float speed, float maxSpeed, float minSpeed, float accel) {
    m_Speed = speed;
    m_MaxSpeed = maxSpeed;
    m_MinSpeed = minSpeed;
    m_Accel = accel;
    GetObject().SetLocalScale(1);
}

void Bullet::AddStatConfig(StatType statType, float value) {
    // The first value of a stat stands: piercing 30 followed by piercing 20 stays 30.
    if (value == 0 || std::ranges::count(m_StatConfigs, statType, &StatConfig::statType) > 0) return;
    if (statType == StatType::RICOCHET_SHOT) {
        m_BouncingTime = 1;
        m_BouncingDamage += value;
    }
    if (statType == StatType::PIERCING) m_Piercing += value;
    if (statType == StatType::PUSH_BACK) m_PushBack += value;
    m_StatConfigs.push_back({statType, value});
}

// Assigning a fresh base part restores each default written in `BulletStats`, so a field added
// there is reset too.
void Bullet::ResetStats() { static_cast<BulletStats&>(*this) = {}; }

void Bullet::SetDamage(BigNumber value) {
    m_Damage = value;
    // A damage of 80 gives a floor of 8. `m_MaxDamage` keeps the value from `InitBullet`.
    m_MinDamage = value / 10;
}

int Bullet::ApplyBuff(const std::shared_ptr<Buff>& buff) {
    m_Buffes.push_back(buff);
    return 0;
}

void Bullet::OnRunning() {
    m_LifeTime -= Time::Delta();
    if (m_LifeTime <= 0) Destroy();
}

void Bullet::Reset() {
    ResetStats();
    ClearStatConfig();
    static_cast<BulletLife&>(*this) = {};
    m_Buffes.clear();
    m_ExceptEnemies.clear();
    // Stops a body under gravity from taking its falling speed back to the pool.
    if (m_Rigidbody && m_Rigidbody->UsesGravity()) m_Rigidbody->SetVelocity(engine::kZero);
}

void Bullet::Destroy() {
    // Cleared before it is handed back, so the pool holds no buffs or struck enemies from this
    // flight.
    Reset();
    UnregisterInScene();
    PrefabManager::Instance()->DespawnPool(&GetObject());
}

}  // namespace game
