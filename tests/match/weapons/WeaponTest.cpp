/*
 * Checks how a weapon turns its row, rank, in-game level and gear into damage, bullets and a rate
 * of fire, and when it may shoot. The tests arm a weapon, act on it directly through calls such as
 * Fire and OnRunning, then read its getters or count the bullets in flight. ArmShipped does the
 * arming with shipped prefabs and rows. The shooter and the bullets outlast a single case, so
 * loops clear the bullets away or compare counts before and after a shot.
 */
#include "core/StatType.h"
#include "match/weapons/Weapon.h"

#include "config/GameData.h"
#include "core/GameTypes.h"
#include "core/PrefabManager.h"
#include "engine/base/Random.h"
#include "match/bullets/Bullet.h"
#include "match/combat/Buff.h"
#include "match/patterns/BulletInfo.h"
#include "support/RangeTest.h"

namespace game {
namespace {

class WeaponTest : public RangeTest {
protected:
    // The prefab goes by row id and rank: row 53 at rank 1 loads "Weapons/Weapon_53_1". The row is
    // handed in rather than looked up, so a test can arm the same prefab with an altered copy.
    Ref<Weapon> ArmShipped(const WeaponConfigData& row, int rank) {
        const auto weapon =
            engine::Instantiate(engine::Templates::Load(fmt::format("Weapons/Weapon_{}_{}", row.id, rank)))
                ->GetComponent<Weapon>();
        EXPECT_EQ(weapon->m_DeviceID, row.id);
        weapon->SetPosition({0, kLevel, 0});
        weapon->Init(row.id, 1, rank, m_Shooter, nullptr);
        weapon->InitWeapon(row);
        return weapon;
    }
};

// The weapon starts at 2 shots a second, a reload of 0.5. Fire adds the reload to what is left:
// -0.03 + 0.5 = 0.47. A changed bonus leaves the smaller of the old countdown and the new reload:
// at 4 shots a second 0.4 becomes 0.25 but 0.1 stays, and at 1 a second 0.4 stays. InitRateOfFire
// alone starts over, with 1 / 8 = 0.125.
TEST_F(WeaponTest, TheCountdownFollowsTheRateOfFire) {
    const struct {
        const char* what;
        float countdown;
        void (*act)(Weapon&);
        float reload, left;
    } cases[] = {
        {"a shot keeps the overshoot", -0.03f, [](Weapon& w) { w.Fire(); }, 0.5f, 0.47f},
        {"a ready weapon saves up no shots", -0.01f, [](Weapon& w) { w.OnRunning(3); }, 0.5f, -0.01f},
        {"a faster rate cuts a long countdown", 0.4f, [](Weapon& w) { w.AddBonusRateOfFire(2); }, 0.25f, 0.25f},
        {"but not a short one", 0.1f, [](Weapon& w) { w.AddBonusRateOfFirePercent(100); }, 0.25f, 0.1f},
        {"a slower rate never lengthens it", 0.4f, [](Weapon& w) { w.AddBonusRateOfFire(-1); }, 1, 0.4f},
        {"a new rate starts a full reload", 0.01f, [](Weapon& w) { w.InitRateOfFire(8); }, 0.125f, 0.125f},
    };
    for (const auto& [what, countdown, act, reload, left] : cases) {
        const auto weapon = Arm("Weapon", "SPWeapon_Uzi");
        weapon->SetCurrentReloadTime(countdown);
        act(*weapon);
        EXPECT_FLOAT_EQ(weapon->GetReloadTime(), reload) << what;
        EXPECT_FLOAT_EQ(weapon->GetCurrentReloadTime(), left) << what;
        EXPECT_EQ(weapon->IsReadyToShoot(), left <= 0) << what;
    }
}

// The second bullet comes only if the roll is strictly below the chance: 29.9 against 30 gives
// two, 30 against 30 gives one, and a chance of 0 fails even on a roll of 0. The two waits, to
// 0.18 and then 0.23 seconds, bracket the delay.
TEST_F(WeaponTest, ADoubleShotFollowsAFifthOfASecondLater) {
    const struct {
        float chance, roll;
        size_t bullets;
    } cases[] = {{0, 0, 1}, {30, 29.9f, 2}, {30, 30, 1}, {101, 100, 2}};
    for (const auto& [chance, roll, bullets] : cases) {
        m_Shooter->BonusDoubleShot = chance;
        {
            // The scripted draws end with this block, so the roll has to be made by Fire itself
            // and not when the second bullet is due.
            engine::ScriptedRandom draws{1, roll};
            Arm("Weapon", "SPWeapon_Uzi")->Fire();
        }
        RunFor(0.18f);
        EXPECT_EQ(Bullets().size(), 1u) << chance;
        RunFor(0.05f);
        EXPECT_EQ(Bullets().size(), bullets) << chance << " against " << roll;
        for (const auto& bullet : Bullets()) bullet->Destroy();
    }
}

// Damage is what the weapon adds to the shooter's attack of 1000. Levels are applied one after
// another, as in play, so a case may depend on the whole path and not just on its last level.
TEST_F(WeaponTest, EachKindHasItsOwnDamageBulletsAndRate) {
    const struct {
        const char* kind;
        int rank;
        std::vector<int> levels;
        double damage;
        int bullets;
        float rate;
    } cases[] = {
        {"WeaponRifle", 1, {1, 2, 3}, 135, 2, 2},
        {"WeaponShotgun", 1, {2}, 40, 4, 2},
        {"WeaponShotgun", 1, {5, 7}, 55, 4, 2},
        {"WeaponShotgun_1", 1, {3}, 100, 1, 2},
        {"WeaponShotgunLightBall", 3, {4}, 42, 5, 2},
        {"WeaponShotgunLightBall", 0, {0}, 100, 1, 2},
        {"WeaponCannon", 1, {0}, 35, 4, 2},
        {"WeaponCannon", 1, {6}, 100, 4, 2},
        {"WeaponUzi", 1, {5}, 100, 1, 2},
        {"WeaponDrone2", 1, {}, 100, 1, 0.33f},
        {"WeaponDroneIce", 1, {}, 100, 1, 0.5f},
    };
    m_Shooter->attack = 1000;
    for (const auto& [kind, rank, levels, damage, bullets, rate] : cases) {
        const auto weapon = Arm(kind, "SPWeapon_Uzi", rank);
        for (const int level : levels) {
            weapon->SetIngameLevel(level);
            weapon->UpdateIngameLevel();
        }
        EXPECT_NEAR(weapon->GetDamage().ToDouble(), 1000 + damage, 1e-3) << kind;
        EXPECT_EQ(weapon->GetBulletAmount(), bullets) << kind;
        EXPECT_FLOAT_EQ(weapon->GetCurrentReloadTime(), 1 / rate) << kind;
    }
}

// At rank 2 the stats of ranks 1 and 2 both count and those of rank 3 do not. Damage percentages
// are summed before use: (100 + 100) * (1 + 0.2 + 0.3) = 300. Critical chance adds up, 5 + 7 = 12,
// while the gear's fire and piercing replace the rank's. Burning is then 50% of 300 and ice 15% of
// 300.
TEST_F(WeaponTest, RanksAndGearsAddUpOrReplaceEachOther) {
    m_Row.rankStats = {{{{StatType::ATK, 20}, {StatType::FIRE, 10}, {StatType::PIERCING, 30}},
                        {{StatType::CRITICAL, 5}},
                        {{StatType::CRITICAL, 50}}}};
    m_Shooter->attack = 100;
    m_Shooter->SetBonusOutcomingDamage(30);
    const auto weapon = Arm("Weapon", "SPWeapon_Uzi", 2);
    for (const StatConfig& gear :
         StatList{{StatType::FIRE, 50}, {StatType::ICE, 10, 15}, {StatType::PIERCING, 40}, {StatType::CRITICAL, 7}}) {
        weapon->ApplyStatConfig(gear);
    }

    const BulletInfo& bullets = weapon->GetBulletInfo();
    EXPECT_NEAR(weapon->GetDamage().ToDouble(), 300, 1e-3);
    EXPECT_EQ(bullets.criticalChance, 12);
    EXPECT_EQ(bullets.piercing, 40);
    ASSERT_EQ(bullets.buffes.size(), 2u);
    EXPECT_NEAR(bullets.buffes[0]->damageOverTime.ToDouble(), 150, 1e-3);
    EXPECT_NEAR(bullets.buffes[1]->damageOverTime.ToDouble(), 45, 1e-3);
    EXPECT_EQ(bullets.buffes[1]->value, 10);
}

TEST_F(WeaponTest, ASubWeaponFiresAlongWhenItIsReadyAndStaysUnarmedWithoutARow) {
    constexpr int kTwinViper = 53;
    // The difference is returned because bullets of earlier calls may still be flying.
    const auto fired = [&](const WeaponConfigData& row, float wait) {
        const auto weapon = ArmShipped(row, 1);
        weapon->ApplyStatConfig({StatType::CRITICAL, 5});
        weapon->OnRunning(wait);
        const size_t before = Bullets().size();
        weapon->Fire();
        return Bullets().size() - before;
    };
    WeaponConfigData row = GameData::Instance()->GetWeaponDataConfig(kTwinViper);
    EXPECT_EQ(fired(row, 1), 2u);
    EXPECT_EQ(fired(row, 9), 3u);

    // An id without a row and no id at all must both leave the weapon's own two bullets, with one
    // log message each. The row is a copy, so the shared config keeps its sub-weapon.
    row.subWeaponIDs = {987};
    EXPECT_EQ(fired(row, 9), 2u);
    row.subWeaponIDs.clear();
    EXPECT_EQ(fired(row, 9), 2u);
    EXPECT_EQ(m_Log.Count("stays unarmed"), 2);
}

TEST_F(WeaponTest, EveryShippedWeaponHitsAtEveryRank) {
    const auto target = PutTarget(0, 2.5f);
    for (const CharacterType hero :
         {CharacterType::LARZ, CharacterType::HANK, CharacterType::FENRIR, CharacterType::ADA}) {
        for (const WeaponConfigData* row : GameData::Instance()->Weapons().OfHero(hero)) {
            EXPECT_TRUE(PrefabManager::Instance()->GetPrefabByName(row->bulletEndEffectName)) << row->name;
            for (int rank = 1; rank <= WeaponConfigData::kMaxRank; ++rank) {
                const auto weapon = ArmShipped(*row, rank);
                weapon->m_FireTarget = &target->GetObject();
                weapon->Fire();
                EXPECT_TRUE(RunUntil([&] { return !target->hits.empty(); }, 1)) << row->name << " of rank " << rank;
                // Weapon, bullets and hits all go before the next rank, or a late hit would pass
                // for a hit by the next weapon.
                weapon->GetObject().DestroyNow();
                for (const auto& bullet : Bullets()) bullet->Destroy();
                target->hits.clear();
            }
        }
    }
}

TEST_F(WeaponTest, ACannonSwivelsAfterALivingTarget) {
    const auto cannon = Arm("WeaponCannon", "SPWeaponCannon");
    m_Shooter->m_Target = PutTarget(5, 0);
    cannon->OnRunning(0);
    EXPECT_NEAR(engine::Yaw(cannon->Forward()), 90, 0.01);

    // With its target dead the cannon turns back to face straight ahead, rather than keep the last
    // yaw of 90.
    m_Shooter->m_Target->SetHP(0);
    cannon->OnRunning(0);
    EXPECT_NEAR(cannon->Forward().z, 1, 1e-4);
}

}  // namespace
}  // namespace game
