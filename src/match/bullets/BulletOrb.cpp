/*
 * Gives each enemy that enters the orb its effects and then its damage, without ending the orb.
 */
#include "match/bullets/BulletOrb.h"

#include "config/StatConfig.h"
#include "core/IngameObject.h"
#include "core/Keys.h"
#include "core/PrefabManager.h"
#include "core/SoundManager.h"
#include "engine/physics/Collider.h"

namespace game {

void BulletOrb::WhenTriggerEntered(Collider& other) {
    if (!m_IsActive || !other.HasTag(Keys::Tags_Enemy)) return;
    const Ref<IngameObject> enemy = other.GetComponent<IngameObject>();
    // A tagged collider without an IngameObject still shows the impact, but there is no material
    // to pick a sound by.
    if (enemy) {
        for (const auto& buff : m_Buffes) enemy->ApplyBuff(buff);
        enemy->OnHit(m_Damage, {}, DamageType2::BULLET);
    }
    PrefabManager::Instance()->SpawnPool("BossFireImpact", Position());
    if (enemy) SoundManager::Instance()->Impack(enemy->m_MaterialType);
}

}  // namespace game
