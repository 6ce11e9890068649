/*
 * Sets up what the enemy tests share: a fixed room and a hero who lasts through long fights and
 * does not seek targets. It also notes shots and offers waits that run the game until a condition
 * holds or the patience ends. WatchShots must come before RunUntilShots, which reads the list that
 * its callbacks fill.
 */
#include "enemies/EnemyTest.h"

#include "core/PrefabManager.h"
#include "enemies/framework/EnemyAttackBehavior.h"
#include "engine/physics/RigidBody.h"
#include "match/patterns/ShootPattern.h"

namespace game {
namespace {

constexpr float kPatience = 60;  ///< Seconds.
constexpr float kForever = 1e6f;
constexpr double kEndlessHealth = 1e7;

constexpr std::string_view kArena = R"({ "base": "Rooms/Base/Room", "room": { "rows": [
    ".............",
    ".#....3....o.",
    ".............",
    ".............",
    "...1.....2...",
    ".............",
    ".............",
    "......4......",
    ".............",
    ".............",
    ".............",
    ".............",
    ".............",
    ".~~...S....#.",
    "............." ] } })";

}  // namespace

EnemyTest::EnemyTest() {
    StartInRoom(kArena);
    RunFor(1);
    Hero().PauseDetect(true, kForever);
    // The maximum must be raised first, because HealHero fills health up to it.
    Hero().SetMaxHP(kEndlessHealth);
    HealHero();
    PlaceHero({0, 0, -2});
}

Ref<Enemy> EnemyTest::Take(std::string_view name, Vec3 position) {
    return PrefabManager::Instance()->SpawnEnemyPool(name, position)->GetComponent<Enemy>();
}

std::vector<Ref<EnemyAttackBehavior>> EnemyTest::AttacksOf(const Enemy& enemy) {
    return enemy.GetObject().GetComponentsInChildren<EnemyAttackBehavior>();
}

void EnemyTest::WatchShots(Enemy& enemy) {
    m_Shots.clear();
    const auto attacks = AttacksOf(enemy);
    for (int i = 0; i < std::ssize(attacks); ++i) {
        if (const auto pattern = attacks[i]->Pattern()) {
            // Drops the callback of an earlier watch, so watching the same enemy twice does not
            // note its shots double.
            pattern->onStartShootCallback.Remove(attacks[i].Get());
            pattern->onStartShootCallback.Add(attacks[i], [this, i] { m_Shots.push_back({i, Time::Now()}); });
        }
    }
}

std::vector<int> EnemyTest::RunUntilShots(int count) {
    // The result can be shorter than count if time runs out, or longer if several shots begin in
    // one step.
    RunUntil([&] { return std::ssize(m_Shots) >= count; }, kPatience);
    std::vector<int> attacks;
    for (const Shot& shot : m_Shots) attacks.push_back(shot.attack);
    return attacks;
}

bool EnemyTest::RunUntilState(const Enemy& enemy, const State<Enemy>& state) {
    return RunUntil([&] { return enemy.IsInState(state); }, kPatience);
}

void EnemyTest::PlaceHero(Vec3 position) { Hero().GetComponent<engine::RigidBody>()->Teleport(position); }

bool EnemyTest::IsHeroHurt() {
    // Shield counts too, so a blow that it absorbs is still noticed.
    return Hero().GetHP() < Hero().GetMaxHP() || Hero().GetShieldPoint() < Hero().GetMaxShieldPoint();
}

void EnemyTest::HealHero() {
    Hero().SetHP(Hero().GetMaxHP());
    Hero().SetShieldPer(100);
    // Without this, immunity left from the last blow could swallow the next one.
    Hero().SetImmunityTime(0);
}

}  // namespace game
