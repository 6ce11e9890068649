/*
 * Fills three tables, for enemies, their attacks and the gold they drop, and answers lookups in
 * them. Enemy and gold rows go through ForEachRow, while attack rows have a loop of their own that
 * logs a malformed row and carries on with the next. The loaders do not depend on each other, but
 * a lookup can only find what its loader has already stored.
 */
#include "config/GameData.h"
#include "config/TableFile.h"

namespace game {
namespace {

Movement ReadMovement(const TableRow& row) {
    return {
        .moveSpeed = row.Decimal("MoveSpeed", 0),
        .minSpeed = row.Decimal("MinSpeed", 0),
        .maxSpeed = row.Decimal("MaxSpeed", 0),
        .accel = row.Decimal("AccelSpeed", 0),
    };
}

/// Leaves in `column` the last one that it began to read after the id.
EnemyAttackDataConfig ReadAttack(const TableRow& row, std::string_view& column) {
    EnemyAttackDataConfig attack{.id = row.Whole("ID")};
    // The assignment in the argument happens before the read, so if the read throws, `column`
    // already names the cell at fault. It views string literals, which stay valid after this
    // function returns.
    attack.damage = row.Truncated(column = "Damage", 0);
    attack.increaseDamage = row.Truncated(column = "IncreaseDamage", 0);
    attack.attackRange = row.Decimal(column = "RangeAttack", 0);
    attack.bulletAmount = row.Whole(column = "BulletAmount", 0);
    attack.bulletSpeed = row.Decimal(column = "BulletSpeed", 0);
    attack.bulletMaxSpeed = row.Decimal(column = "BulletMaxSpeed", 0);
    attack.bulletMinSpeed = row.Decimal(column = "BulletMinSpeed", 0);
    attack.bulletAccelSpeed = row.Decimal(column = "BulletAccel", 0);
    // ReloadTime is checked here, but no field of the attack keeps it.
    row.ValidateDecimal(column = "ReloadTime");
    attack.rateOfFire = row.Decimal(column = "RateOfFire", 0);
    attack.increaseROF = row.Decimal(column = "IncROF", 0);
    attack.bulletPrefab = row.Text(column = "BulletPrefab");
    return attack;
}

}  // namespace

void GameData::LoadEnemy() {
    Log::Info("Load Data Enemy");
    ForEachRow("Enemy", [this](const TableRow& row) {
        const EnemyDataConfig enemy{
            .id = row.Whole("ID"),
            .movement = ReadMovement(row),
            .detectRange = row.Decimal("DetectRange", 0),
            .world = row.Whole("World", 1),
            .igcDrop = row.Whole("IGCDrop", 0),
            .exp = row.Whole("EXP", 0),
            .attacks = row.LenientWholeList("Attacks", ','),
            .health = row.Big("Health", BigNumber()),
            .increaseHealth = row.Big("IncreaseHealth", BigNumber()),
        };
        m_EnemyDataConfigs.Add(enemy.id, enemy);
    });
    Log::Info("Load Data Enemy Done");
}

void GameData::LoadEnemyAttackDataConfig() {
    std::string_view column;
    for (const TableRow& row : ReadTableFile(TablePath("EnemyAttack"))) {
        // The try block sits inside the loop, so a bad row costs only itself. Exceptions of other
        // types still end the load.
        try {
            const EnemyAttackDataConfig attack = ReadAttack(row, column);
            m_EnemyAttackDataConfigs.Add(attack.id, attack);
        } catch (const std::invalid_argument&) {
            Log::Info("Error Column :{}", column);
        }
    }
}

void GameData::LoadGoldDropConfig() {
    ForEachRow("GoldDrop", [this](const TableRow& row) {
        GoldDrop drop{.world = row.Whole("World")};
        // The columns are headed by the size itself, from "1" up to kSizeCount, so a larger count
        // needs more columns in the sheet.
        for (int size = 1; size <= GoldDrop::kSizeCount; ++size) drop.AddGold(size, row.Whole(std::to_string(size)));
        m_GoldDropConfigs.Add(drop.world, drop);
    });
}

const EnemyDataConfig* GameData::GetEnemyData(int id) const { return m_EnemyDataConfigs.Find(id); }

const EnemyAttackDataConfig* GameData::GetEnemyAttackData(int id) const { return m_EnemyAttackDataConfigs.Find(id); }

// Size comes first and world second; both are int, so swapped arguments would still compile.
int GameData::GetGoldDropByEnemy(int size, int world) const {
    return m_GoldDropConfigs.At(world).GetGoldByEnemySize(size);
}

}  // namespace game
