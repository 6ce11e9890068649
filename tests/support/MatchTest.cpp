/*
 * Puts the profile into a campaign match, loads the battle scene that fits it, and clears rooms
 * without the hero's help. StartInRoom and StartLevel both set up a new match in the profile and
 * hand over to StartRecord, which takes the mode from the record it finds; called alone, it goes
 * on with whatever the profile holds. FightRoom ticks the match and leans on LiveEnemies and Kill.
 */
#include "support/MatchTest.h"

#include "core/GameModes.h"
#include "core/IngameEntityManager.h"
#include "core/PrefabManager.h"
#include "core/SimplePool.h"
#include "engine/scene/Scenes.h"
#include "ui/menus/hud/BattleScenes.h"

namespace game {
namespace {

constexpr float kForever = 1e6f;
constexpr int kLevelsPerWorld = 20;
constexpr int kLongestFight = 60 * 60;  ///< Ticks.

}  // namespace

void MatchTest::StartInRoom(std::string_view room, LevelDifficulty difficulty) {
    // World 2 begins at level 21, so this level takes no other's place.
    Define("WorldConfig/World_2_Level_1",
           fmt::format(R"({{ "base": "WorldConfig/Base/Lab", "children": {{ "1": {} }} }})", room));
    Profile().InitNewMatch(1, 2, difficulty, GameMode::CAMPAIGN);
    StartRecord();
}

void MatchTest::StartLevel(int level, LevelDifficulty difficulty) {
    // Levels are numbered on across the worlds: 20 gives 19 / 20 + 1, world 1, and 21 gives 20 /
    // 20 + 1, world 2.
    Profile().InitNewMatch(level, (level - 1) / kLevelsPerWorld + 1, difficulty, GameMode::CAMPAIGN);
    StartRecord();
}

void MatchTest::StartRecord() {
    IngameEntityManager::Instance()->ClearMap();
    SimplePool::Release();
    Time::SetScale(1);
    ASSERT_TRUE(engine::Scenes::Load(BattleSceneOf(Record().gm)));
    StartBattleWithHud(Record().gm);
}

void MatchTest::MakeHeroABystander() {
    Hero().PauseDetect(true, kForever);
    Hero().SetImmunityTime(kForever);
}

Ref<Enemy> MatchTest::Spawn(std::string_view name, Vec3 position) {
    const auto enemy = PrefabManager::Instance()->SpawnEnemyPool(name, position)->GetComponent<Enemy>();
    enemy->BattleCry();
    return enemy;
}

std::vector<Ref<Enemy>> MatchTest::LiveEnemies() {
    std::vector<Ref<Enemy>> enemies;
    for (const auto& entity : IngameEntityManager::Instance()->GetAllEnemyByType(IngameType::ENEMY)) {
        if (entity && !entity->IsDead()) enemies.push_back(entity.As<Enemy>());
    }
    return enemies;
}

void MatchTest::Kill(Enemy& enemy) {
    enemy.SetHP(0);
    enemy.Dead();
}

int MatchTest::FightRoom() {
    int kills = 0;
    // At most one enemy falls after each tick, so the match has a tick to answer a death before
    // the next. A room that is already clear costs no tick and gives 0.
    for (int tick = 0; tick < kLongestFight && !Match().IsClearRoom; ++tick) {
        Tick();
        if (const auto enemies = LiveEnemies(); !enemies.empty()) {
            Kill(*enemies.front());
            ++kills;
        }
    }
    return Match().IsClearRoom ? kills : -1;
}

}  // namespace game
