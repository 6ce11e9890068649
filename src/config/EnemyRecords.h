#pragma once

#include <map>
#include <string>
#include <vector>

#include "config/Movement.h"
#include "core/BigNumber.h"

namespace game {

/// The numbers of one kind of enemy.
struct EnemyDataConfig {
    int id = 0;
    Movement movement;
    float detectRange = 0;
    int world = 0;    ///< The world whose first level is this enemy's level 1.
    int igcDrop = 0;  ///< Its size class in the gold-drop table.
    int igcDropInc = 0;
    int exp = 0;
    std::vector<int> attacks;
    BigNumber health;
    BigNumber increaseHealth;

    BigNumber GetHP(int level) const { return health + increaseHealth * BigNumber(level - 1); }
    BigNumber GetIGCDrop(int level) const { return igcDrop + igcDropInc * (level - 1); }
};

/// The numbers of one enemy attack.
struct EnemyAttackDataConfig {
    int id = 0;
    int damage = 0;
    int increaseDamage = 0;
    float attackRange = 0;
    int bulletAmount = 0;
    float bulletSpeed = 0;
    float bulletMaxSpeed = 0;
    float bulletMinSpeed = 0;
    float bulletAccelSpeed = 0;
    float rateOfFire = 0;  ///< Attacks per second.
    float increaseROF = 0;
    std::string bulletPrefab;
    std::string endEffectName;

    int GetDamage(int level) const { return damage + increaseDamage * (level - 1); }
    float GetReloadTime(int level) const { return 1 / (rateOfFire + increaseROF * (level - 1)); }
};

/// The gold that the enemies of one world drop, by size class.
struct GoldDrop {
    static constexpr int kSizeCount = 7;

    int world = 0;
    std::map<int, int> golds;

    void AddGold(int size, int gold) { golds.emplace(size, gold); }
    /// Throws for a size that is not stored.
    int GetGoldByEnemySize(int size) const { return golds.at(size); }
};

}  // namespace game
