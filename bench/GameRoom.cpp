/*
 * Brings a scripted playtest into the first campaign level and holds its room at a set population.
 * The constructor's order matters: the resized floor is put in place before any script runs, the
 * hero and the floor's bounds are fetched from the running match, and the first refill comes last
 * because it needs those bounds and the enemy kinds. Each refill counts what is still alive and
 * spawns the difference, taking kinds in rotation and places from one random stream. The memory
 * readings come from Linux's /proc.
 */
#include "GameRoom.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "core/IngameEntityManager.h"
#include "core/PrefabManager.h"
#include "engine/base/Content.h"
#include "engine/scene/Templates.h"
#include "match/bullets/Bullet.h"
#include "match/flow/IngameManager.h"
#include "match/hero/Character.h"
#include "match/hero/Player.h"
#include "match/items/GoldItem.h"
#include "match/rooms/BaseMap.h"
#include "match/rooms/Room.h"
#include "profile/ProfileManager.h"

namespace bench {
namespace {

using namespace engine;
using namespace game;

constexpr float kForever = 1e6f;
constexpr int kDrones = 3;
constexpr int kCourier = 1;
constexpr std::string_view kLevels = "templates/WorldConfig/World1.set.json";
constexpr std::string_view kHeroShots[] = {"Bullet_Pulse", "Bullet_Tracer", "Bullet_Dart", "Bullet_Slug"};
constexpr std::string_view kEnemyShots[] = {"BulletEnemy_1", "Bullet_Enemy", "BulletEnemy_13"};
constexpr float kShotSpeed = 6;

/// A yard of that size: the hero's start near the bottom, and the two marks that the first level's room wants.
Json Yard(int columns, int rows) {
    Json lines = Json::array();
    for (int row = 0; row < rows; ++row) {
        std::string line(columns, '.');
        // The comma keeps both marks under the one condition. A yard of 9 by 15 gets ".1.....2."
        // as row 5 and its S in column 4 of row 13, counted from zero. Fewer than four columns
        // would make the marks collide.
        if (row == rows / 3) line[1] = '1', line[columns - 2] = '2';
        if (row == rows - 2) line[columns / 2] = 'S';
        lines.push_back(line);
    }
    return lines;
}

/// The first level's first room, on a floor of that size.
void ResizeFirstRoom(int columns, int rows) {
    Json levels = ReadJsonFile(kLevels);
    levels["World_1_Level_1"]["children"]["1"]["room"]["rows"] = Yard(columns, rows);
    // Puts the whole file back under its own path with only the rows changed, so the other levels
    // in it stay as they were.
    Content::Put(std::string(kLevels), levels.dump());
}

/// Each kind of enemy that a room could hold, bosses aside.
std::vector<std::string> EnemyKinds() {
    std::vector<std::string> kinds;
    for (const std::string& path : Templates::List("Enemies")) {
        // Keeps what follows the last slash: "A/B" gives "B". A path without a slash stays whole,
        // since `npos + 1` wraps to zero.
        if (path.find("Boss") == std::string::npos) kinds.push_back(path.substr(path.rfind('/') + 1));
    }
    return kinds;
}

double StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel writes such lines as "VmRSS:   204800 kB". `stod` skips the blanks and stops
        // at the unit, and 204800 / 1024 gives 200. A missing field or an unreadable file gives 0.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    return 0;
}

}  // namespace

GameRoom::Size GameRoom::Doubled() {
    // 13 by 21 cells is 2.02 times the floor of 9 by 15.
    return {.enemies = 120, .bullets = 800, .items = 300, .columns = 13, .rows = 21};
}

GameRoom::GameRoom(Size size) : m_Size(size) {
    Log::SetPrintLevel(LogLevel::Off);
    if (size.columns != 9 || size.rows != 15) ResizeFirstRoom(size.columns, size.rows);
    m_Test.Run("until TapToStart\n");
    // The courier is set in the profile and so comes before the match; the drones go to the
    // match's own player and so come after.
    ProfileManager::MyProfile().EquipCourier(kCourier);
    m_Test.Run("match CAMPAIGN 1 1 NORMAL\nwait 1\n");

    IngameManager& match = *IngameManager::Instance();
    Character& hero = *match.CurrentCharacter();
    hero.PauseDetect(true, kForever);
    hero.SetImmunityTime(kForever);
    for (int drone = 0; drone < kDrones; ++drone) match.GetPlayer()->EquipDrone(drone);

    const BaseMap& map = *match.CurrentRoom()->GetComponent<BaseMap>();
    // The `y` of both corners holds the world's z.
    m_FloorMin = {map.m_MapLeftTrans->Position().x, map.m_MapBottomTrans->Position().z};
    m_FloorMax = {map.m_MapRightTrans->Position().x, map.m_MapTopTrans->Position().z};
    m_EnemyKinds = EnemyKinds();
    Refill();
}

GameRoom::~GameRoom() { Content::DropOverlays(); }

void GameRoom::Refill() {
    for (int enemy = LiveEnemies(); enemy < m_Size.enemies; ++enemy) AddEnemy();
    // Must come before the count below, which is just the length of this list. A spent bullet may
    // be gone or merely inactive, so both are tested.
    std::erase_if(m_Bullets, [](const Ref<Bullet>& bullet) { return !bullet || !bullet->GetObject().IsActive(); });
    while (LiveBullets() < m_Size.bullets) AddBullet();
    // Counted once, then topped up: with 147 of 150 left, three are added.
    for (int item = LiveItems(); item < m_Size.items; ++item) AddItem();
}

int GameRoom::LiveEnemies() const {
    int live = 0;
    // Adds 0 or 1 for each entry; the null test has to stand first.
    for (const auto& enemy : IngameEntityManager::Instance()->GetAllEnemyByType(IngameType::ENEMY))
        live += enemy && !enemy->IsDead() && enemy->GetObject().IsActive();
    return live;
}

int GameRoom::LiveItems() const {
    int live = 0;
    for (const auto& item : IngameEntityManager::Instance()->GetIngameItems())
        live += item && item->GetObject().IsActive();
    return live;
}

// Exact right after a refill. Later it still includes bullets that ticks have spent since, and it
// leaves out those that the match fired itself.
int GameRoom::LiveBullets() const { return static_cast<int>(m_Bullets.size()); }

Vec3 GameRoom::OnTheFloor(float height) {
    const float margin = 1;
    // Braces fix the order of the draws, x before z, which keeps the sequence of places
    // repeatable. The margin keeps things one unit inside each edge.
    return {m_Random.Range(m_FloorMin.x + margin, m_FloorMax.x - margin), height,
            m_Random.Range(m_FloorMin.y + margin, m_FloorMax.y - margin)};
}

void GameRoom::AddEnemy() {
    // The counter runs on across refills, so every kind gets its turn before one comes round
    // again.
    const std::string& kind = m_EnemyKinds[m_NextEnemy++ % m_EnemyKinds.size()];
    const Ref<Object> enemy = PrefabManager::Instance()->SpawnEnemyPool(kind, OnTheFloor(0));
    if (!enemy) throw std::runtime_error("there is no enemy " + kind);
    enemy->GetComponent<IngameObject>()->BattleCry();
}

void GameRoom::AddBullet() {
    const bool isHeros = m_NextBullet % 2 == 0;
    // Even numbers are the hero's, odd ones the enemies'. The halving matters: even numbers modulo
    // 4 would reach only two of the four shots. Numbers 0 to 3 give Bullet_Pulse, BulletEnemy_1,
    // Bullet_Tracer, Bullet_Enemy.
    const std::string_view name = isHeros ? kHeroShots[m_NextBullet / 2 % std::size(kHeroShots)]
                                          : kEnemyShots[m_NextBullet / 2 % std::size(kEnemyShots)];
    ++m_NextBullet;
    const Ref<Bullet> bullet = Bullet::Spawn(name, OnTheFloor(1));
    if (!bullet) throw std::runtime_error(fmt::format("there is no bullet {}", name));
    // The hero's barely scratch, so that the enemies last.
    bullet->InitBullet(isHeros ? 1 : 10, isHeros ? IngameType::ENEMY : IngameType::PLAYER);
    bullet->InitSpeed(kShotSpeed, kShotSpeed, kShotSpeed, 0);
    bullet->SetDamage(isHeros ? 1 : 10);
    // Turned about the upright axis only, so each flies level in a random direction.
    bullet->FireToward(AngleAxis(m_Random.Range(0.0f, 360.0f), kUp) * kForward);
    m_Bullets.push_back(bullet);
}

void GameRoom::AddItem() {
    const Ref<Object> item = PrefabManager::Instance()->SpawnPool("GoldItem", OnTheFloor(0.3f));
    const Ref<GoldItem> gold = item->GetComponent<GoldItem>();
    gold->Setup(1);
    gold->BattleCry();
}

double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }

double PeakMegabytes() { return StatusMegabytes("VmHWM:"); }

// Writing 5 here makes Linux set the peak back to the present resident size.
void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace bench
