/*
 * Prepares a fight without surroundings: a level is started as usual, then its room and enemies
 * are removed and the hero's position, detection and protection are reset, after which a test
 * places its own victims.
 */
#include "support/HeroTest.h"

#include "core/GameModes.h"
#include "core/IngameEntityManager.h"

namespace game {

void Victim::OnDamaged(BigNumber damage, DamageType damageType, DamageType2 damageType2) {
    // Noted before the base class handles the hit, so it holds the damage as passed in.
    hits.emplace_back(damage.ToDouble(), damageType);
    Creature::OnDamaged(damage, damageType, damageType2);
}

void HeroTest::StartMatch(int level, LevelDifficulty difficulty) {
    StartLevel(level, difficulty);
    Match().CurrentRoom()->GetObject().DestroyNow();
    for (const auto& enemy : IngameEntityManager::Instance()->GetAllEnemyByType(IngameType::ENEMY)) {
        enemy->UnregisterInScene();
        enemy->GetObject().DestroyNow();
    }
    Hero().SetPosition(engine::kZero);
    Hero().SetRotation(engine::kNoRotation);
    Hero().PauseDetect(false, 0);
    Hero().SetImmunityTime(0);
    Hero().SetReduceIncomingDamage(0);
}

Ref<Victim> HeroTest::PutVictim(float x, float z, BigNumber hp) {
    const auto object =
        Make(R"({ "tag": "Enemy", "layer": "Enemy", "capsule": { "center": [0, 1, 0], "trigger": true } })");
    object->SetPosition({x, 0, z});
    const auto victim = object->AddComponent<Victim>();
    // Type and health are in place before the victim is registered with the scene.
    victim->m_IngameType = IngameType::ENEMY;
    victim->m_HP = victim->m_MaxHP = hp;
    victim->RegisterInScene();
    return victim;
}

}  // namespace game
