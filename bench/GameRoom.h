#pragma once

#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "playtest/Playtest.h"

namespace game {
class Bullet;
}

namespace bench {

/// A real match, started as the menus would, whose first room is kept full: enemies of every kind, bullets of both
/// sides, loot on the floor, three drones and a courier round a hero who neither fires nor can be hurt, and the HUD
/// over it all. What is killed, spent or picked up is put back between ticks.
class GameRoom {
public:
    struct Size {
        int enemies = 60;
        int bullets = 400;
        int items = 150;
        /// Of the floor's width and depth, in cells. The shipped room is 9 by 15.
        int columns = 9;
        int rows = 15;
    };

    static Size Doubled();

    GameRoom() : GameRoom(Size{}) {}
    explicit GameRoom(Size size);
    ~GameRoom();

    /// One tick of the game, and nothing else.
    void Tick() { m_Test.Tick(); }
    /// Puts back what the last ticks took away.
    void Refill();

    playtest::Playtest& Test() { return m_Test; }
    int LiveEnemies() const;
    int LiveItems() const;
    int LiveBullets() const;

private:
    engine::Vec3 OnTheFloor(float height);
    void AddEnemy();
    void AddBullet();
    void AddItem();

    Size m_Size;
    playtest::Playtest m_Test;
    engine::RandomStream m_Random{7};
    engine::Vec2 m_FloorMin;
    engine::Vec2 m_FloorMax;
    std::vector<std::string> m_EnemyKinds;
    int m_NextEnemy = 0;
    int m_NextBullet = 0;
    std::vector<engine::Ref<game::Bullet>> m_Bullets;
};

/// The resident set and its peak since the last `ResetPeakMemory`, in megabytes.
double ResidentMegabytes();
double PeakMegabytes();
void ResetPeakMemory();

}  // namespace bench
