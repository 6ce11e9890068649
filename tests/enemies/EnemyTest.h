#pragma once

#include <string>
#include <vector>

#include "support/MatchTest.h"

namespace game {

/// A match in a room with cover and water round an open middle, and a hero who neither fires nor falls.
class EnemyTest : public MatchTest {
protected:
    /// Half the room's floor, along x and z.
    static constexpr Vec2 kRoomReach{9.75f, 11.25f};

    struct Shot {
        int attack;
        double time;
    };

    EnemyTest();

    /// From its pool, and not yet activated.
    static Ref<Enemy> Take(std::string_view name, Vec3 position = {0, 0, 3});
    static Ref<Enemy> Spawn(std::string_view name, Vec3 position = {0, 0, 3}) {
        return MatchTest::Spawn(name, position);
    }
    static std::vector<Ref<EnemyAttackBehavior>> AttacksOf(const Enemy& enemy);
    /// With a real hit, which a dead enemy must ignore.
    static void Kill(Enemy& enemy) { enemy.OnHit(enemy.GetMaxHP() * 2); }

    /// From now on, adds each shot that it starts to `m_Shots`.
    void WatchShots(Enemy& enemy);
    /// Runs until that many shots were seen, and answers which attacks fired them.
    std::vector<int> RunUntilShots(int count);
    bool RunUntilState(const Enemy& enemy, const State<Enemy>& state);

    static void PlaceHero(Vec3 position);
    static bool IsHeroHurt();
    /// Fills his health and shield, and lets the next hit count.
    static void HealHero();
    static int Kills() { return Match().CurrentRoom()->GetKillAmount(); }
    static int Experience() { return Match().GetInstageEXP(); }
    static bool IsRoomCleared() { return Match().IsClearRoom; }

    std::vector<Shot> m_Shots;
};

}  // namespace game
