/*
 * Trigger volumes that act on enemies at the moment they enter, one by healing and one by pushing.
 */
#include "enemies/framework/EnemyVolumes.h"

#include "core/ITakenDamage.h"
#include "core/Keys.h"
#include "core/PrefabManager.h"
#include "engine/physics/Collider.h"

namespace game {
namespace {

constexpr int kHealing = 100;
constexpr float kPushReach = 5;

}  // namespace

void EnemyHealingSkill::WhenTriggerEntered(Collider& other) {
    Log::Info("trigger");
    if (!other.HasTag(Keys::Tags_Enemy)) return;
    if (const auto enemy = other.GetComponent<ITakenDamage>()) enemy->OnHealing(kHealing);
    // The glow appears for anything tagged as an enemy, even if it has no ITakenDamage to heal.
    if (const Ref<Object> glow = PrefabManager::Instance()->SpawnPool("GreenBuff", other.Position())) {
        glow->SetEulerAngles({-90, 0, 0});
    }
}

void PushEnemy::WhenTriggerEntered(Collider& other) {
    if (!other.HasTag(Keys::Tags_Enemy)) return;
    const Vec3 offset = other.Position() - Position();
    if (const auto enemy = other.GetComponent<ITakenDamage>()) {
        // The force is what remains of the reach: 2 from the centre gives 3, and 4 gives 1.
        enemy->OnPushBack(engine::Normalized(offset), kPushReach - engine::Length(offset));
    }
}

}  // namespace game
