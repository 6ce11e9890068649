/*
 * Hands a lightning chain from enemy to enemy, one link at a time. JoinChain gives a link its
 * chain ID and the object from which its bolt starts. On contact the link marks the enemy with
 * that ID, passes the ID, target type and effects to a fresh link, draws the bolt and destroys
 * itself.
 */
#include "match/bullets/BulletDroneChain.h"

#include "core/PrefabManager.h"
#include "enemies/framework/Enemy.h"
#include "engine/physics/Collider.h"
#include "match/effects/ThunderEffect.h"

namespace game {
namespace {

constexpr float kLinkTime = 1;
constexpr float kSwellRate = 20;  ///< Of its scale, per second.
constexpr float kBoltTime = 1;

}  // namespace

void BulletDroneChain::Init() { m_LifeTime = kLinkTime; }

void BulletDroneChain::Reset() {
    Bullet::Reset();
    Init();
}

void BulletDroneChain::JoinChain(int chainID, Ref<Object> spawnPoint) {
    m_LightChainID = chainID;
    m_SpawnPoint = spawnPoint;
    InitSpeed(0, 0, 0, 0);
}

void BulletDroneChain::OnRunning() {
    Bullet::OnRunning();
    // The countdown runs inside this condition, so it advances only while the link is active, and
    // the swelling begins in the frame that brings it to zero.
    if (!IsActive() || (m_ChainInitTime -= Time::Delta()) > 0) return;
    GetObject().SetLocalScale(GetObject().LocalScale() + kSwellRate * Time::Delta());
}

void BulletDroneChain::WhenTriggerEntered(Collider& other) {
    if (m_TargetType != IngameType::ENEMY || !IsTarget(other)) return;
    const Ref<Enemy> enemy = other.GetComponent<Enemy>();
    // The mark on the enemy keeps the chain from coming back: a new link spawns right on top of it
    // and must pass over it.
    if (!enemy || enemy->IsChainWithId(m_LightChainID)) return;
    enemy->AddChainID(m_LightChainID);
    ApplyBuff(*enemy);

    const auto next = Spawn(kTemplate, enemy->Position()).As<BulletDroneChain>();
    if (!next) return;
    next->m_TargetType = m_TargetType;
    next->m_Buffes = m_Buffes;
    next->JoinChain(m_LightChainID, enemy->GetObject());
    DrawLine(enemy->GetObject());
    Destroy();
}

void BulletDroneChain::DrawLine(Object& end) const {
    if (!m_SpawnPoint) return;
    const Ref<Object> bolt = PrefabManager::Instance()->SpawnPool("Lightning", m_SpawnPoint->Position());
    if (!bolt) return;
    bolt->GetComponent<ThunderEffect>()->SetUp(m_SpawnPoint, end);
    PrefabManager::Instance()->DespawnPool(bolt, kBoltTime);
}

}  // namespace game
