/*
 * Sets what each kind of weapon changes in the shared firing cycle: its bullets and damage by
 * level or rank, its aim, or its rate of fire. The overrides of `InitWeapon` run the base setup
 * first, because it would overwrite their values. Nothing is fired here: `Weapon::Fire` picks up
 * the new numbers at the next shot.
 */
#include "match/weapons/WeaponKinds.h"

#include <array>

#include "config/EquipmentConfigData.h"
#include "match/combat/Creature.h"

namespace game {
namespace {

// Percent of the base damage, by level in the match from 0.
constexpr std::array kRifleDamage{100, 110, 120, 135, 150, 170};
constexpr std::array kShotgunDamage{30, 35, 40, 45, 50, 55};
constexpr std::array kCannonDamage{35, 40, 45, 50, 55, 60};

constexpr int kRifleBullets = 2;
constexpr int kShotgunBullets = 4;
constexpr int kCannonBullets = 4;

struct LightBallRank {
    int bullets;
    int damagePercent;
};

/// From rank 1.
constexpr std::array<LightBallRank, 5> kLightBallRanks{{{3, 40}, {4, 40}, {5, 42}, {6, 42}, {7, 40}}};

/// How far above its target's feet a cannon aims.
constexpr float kCannonAimHeight = 0.5f;

// `std::ssize` is signed, so a negative index is compared correctly.
bool Covers(const auto& table, int index) { return index >= 0 && index < std::ssize(table); }

}  // namespace

void WeaponRifle::ExecuteIngameLevel(int level) {
    m_SpreadAmount = kRifleBullets;
    // A level outside the table leaves the damage as it was, while the bullet count is set
    // regardless.
    if (Covers(kRifleDamage, level)) SetDamagePercent(kRifleDamage[level]);
}

void WeaponShotgun_1::InitWeapon(const WeaponConfigData& config) {
    Weapon::InitWeapon(config);
    InitRateOfFire(config.GetRateOfFire(m_Level));
}

void WeaponShotgun::ExecuteIngameLevel(int level) {
    m_SpreadAmount = kShotgunBullets;
    if (Covers(kShotgunDamage, level)) SetDamagePercent(kShotgunDamage[level]);
}

void WeaponShotgunLightBall::InitWeapon(const WeaponConfigData& config) {
    WeaponShotgun_1::InitWeapon(config);
    // Ranks start at 1 and the table at 0, so rank 3 reads entry 2: five balls at 42 percent each.
    // Other ranks keep the row's values.
    if (!Covers(kLightBallRanks, m_Rank - 1)) return;
    const LightBallRank& rank = kLightBallRanks[m_Rank - 1];
    m_SpreadAmount = rank.bullets;
    SetDamagePercent(rank.damagePercent);
}

void WeaponCannon::OnRunning(float deltaTime) {
    Weapon::OnRunning(deltaTime);
    // Without a living target the cannon points where its owner faces.
    if (const auto target = m_Owner->Target(); target && !target->IsDead()) {
        GetObject().LookAt(target->Position() + engine::kUp * kCannonAimHeight);
    } else {
        GetObject().SetForward(m_Owner->Forward());
    }
}

void WeaponCannon::ExecuteIngameLevel(int level) {
    m_SpreadAmount = kCannonBullets;
    if (Covers(kCannonDamage, level)) SetDamagePercent(kCannonDamage[level]);
}

void WeaponDrone::InitWeapon(const WeaponConfigData& config) {
    Weapon::InitWeapon(config);
    // Replaces the row's rate but not the bonuses from rank stats: 0.33 with a bonus of 0.17
    // reloads in 2 seconds.
    InitRateOfFire(m_FixedRate);
}

}  // namespace game
