/*
 * Counts time each frame and, after each full interval while alive, trades 2% of maximum health
 * for two minions, each with a spawn effect.
 */
#include "enemies/minibosses/Summoner.h"

#include "core/PrefabManager.h"

namespace game {
namespace {

constexpr Vec3 kCorners[] = {{-8, 1, -9}, {8, 1, -9}};
constexpr int kLeastHealthPercent = 5;
constexpr int kCostPercent = 2;

}  // namespace

void Summoner::InitData() {
    Boss::InitData();
    m_TimeCooldown = 0;
}

Vec3 Summoner::MinionPlace(int index) const { return kCorners[index]; }

void Summoner::EachFrame() {
    Boss::EachFrame();
    if ((m_TimeCooldown += Time::Delta()) < m_Summoning.interval || IsDead()) return;
    CheckSpawnEnemy();
    m_TimeCooldown = 0;
}

void Summoner::CheckSpawnEnemy() {
    // Below 5% it calls nobody, yet the caller still restarts the clock, so the next try is a full
    // interval away. With a maximum of 1000, a boss at 50 pays 20 and keeps 30, so the price alone
    // cannot kill it.
    if (m_HP * 100 / m_MaxHP < kLeastHealthPercent) return;
    m_HP -= m_MaxHP * kCostPercent / 100;
    SpawnEnemy(MinionPlace(0));
    SpawnEnemy(MinionPlace(1));
}

void Summoner::SpawnEnemy(Vec3 pos) {
    if (const Ref<Object> effect = PrefabManager::Instance()->SpawnPool("EnemySpawnEffect", pos)) {
        effect->SetLocalEulerAngles({-90, 0, 0});
    }
    const Ref<Enemy> minion = ReleaseEnemy(m_Summoning.minion);
    if (!minion) return;
    minion->GetObject().SetLocalScale(1);
    minion->SetPosition(pos);
    minion->BattleCry();
}

}  // namespace game
