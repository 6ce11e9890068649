/*
 * Checks the rules that enemies share, whatever their kind: level, ranges, timers, attack lists,
 * death, pay, damage bonuses and boss stages. Some tests spawn real enemies, while others build a
 * bare one whose protected members are opened up, so that a single rule can be driven by hand. A
 * bare enemy needs its battle cry before its attacks and ranges are read. Expected values come
 * from the game's data rows where possible, so a change of balance does not break the tests.
 */
#include "config/GameData.h"
#include "config/StatConfig.h"
#include "core/GameManager.h"
#include "core/GameModes.h"
#include "core/StatType.h"
#include "enemies/EnemyTest.h"
#include "enemies/framework/Boss.h"
#include "enemies/framework/EnemyAttackBehavior.h"
#include "match/flow/IngameManager.h"
#include "match/patterns/ShootPattern.h"
#include "profile/MatchData.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

/// Shows what an enemy keeps to itself, and notes the hooks that a death runs.
class OpenEnemy : public Enemy {
public:
    using Enemy::ChangeState, Enemy::Fire, Enemy::GetTurningTimeByTarget, Enemy::IsReadyAttack, Enemy::m_AttackRange,
        Enemy::m_DetectRange, Enemy::m_EnemyAttackBehaviors;

    // Kept in call order, so a test can check which hook ran first.
    std::vector<std::string> hooks;

private:
    // Replaces the inherited hook and does not call it, so the enemy does nothing here except
    // leave a note.
    void OnAttackExit() override { hooks.push_back("attack exit"); }
    void OnDyingStart() override { hooks.push_back("dying start"); }
};

class EnemyFrameworkTest : public EnemyTest {
protected:
    // The JSON in MakeOpen names this component, so the engine must know the type before the first
    // enemy is built.
    EnemyFrameworkTest() { engine::Register<OpenEnemy>(); }

    /// The walker's body and numbers with no mind of its own, and with these attacks laid over its two.
    Ref<OpenEnemy> MakeOpen(std::string_view attacks = "", int id = 4) {
        // The doubled braces are fmt's way to write a single one, and the two plain pairs take the
        // id and the attacks. The null takes the walker's own component out, and OpenEnemy stands
        // in its place with the row that the id picks.
        return Make(fmt::format(R"({{ "base": "Enemies/Enemy4", "position": [0, 0, 3],
                                      "components": {{ "Enemy4": null, "OpenEnemy": {{ "m_EnemyID": {} }} }},
                                      "children": {{ "Attacks": {{ "children": {{ {} }} }} }} }})",
                                id, attacks))
            ->GetComponent<OpenEnemy>();
    }

    static void Hit(Enemy& enemy, BigNumber damage, const StatList& stats) {
        enemy.OnHit(damage, stats, DamageType2::BULLET);
    }
    static double Lost(const Enemy& enemy) { return (enemy.GetMaxHP() - enemy.GetHP()).ToDouble(); }
    static const EnemyDataConfig& Row(int id) { return *GameData::Instance()->GetEnemyData(id); }
};

// Boss mode ignores the difficulty. In the campaign it lifts common enemies from 1 to 5 to 9 but
// leaves bosses at 1. Endless mode looks at its own difficulty and not at the campaign's, which is
// why CRAZY is set there beside a level of 2.
TEST_F(EnemyFrameworkTest, LevelFollowsModeAndDifficultyAndSetsHealthAndDamage) {
    const struct {
        GameMode mode;
        LevelDifficulty difficulty;
        EndlessDifficulty endless;
        int level, bossLevel;
    } cases[] = {
        {GameMode::BOSS, LevelDifficulty::CRAZY, EndlessDifficulty::NORMAL, 1, 1},
        {GameMode::CAMPAIGN, LevelDifficulty::NORMAL, EndlessDifficulty::NORMAL, 1, 1},
        {GameMode::CAMPAIGN, LevelDifficulty::HARD, EndlessDifficulty::NORMAL, 5, 1},
        {GameMode::CAMPAIGN, LevelDifficulty::CRAZY, EndlessDifficulty::NORMAL, 9, 1},
        {GameMode::ENDLESS, LevelDifficulty::CRAZY, EndlessDifficulty::NORMAL, 2, 2},
        {GameMode::ENDLESS, LevelDifficulty::NORMAL, EndlessDifficulty::HEROIC, 10, 10},
    };
    for (const auto& test : cases) {
        GameManager::Instance()->SetGameMode(test.mode);
        GameManager::Instance()->SetEndlessDifType(test.endless);
        Record().df = test.difficulty;
        // Common enemies in endless mode also gain a level for each stage reached, so the table
        // holds just the base.
        const int stages = test.mode == GameMode::ENDLESS ? Match().GetCurrentEndlessStage() : 0;
        const int level = test.level + stages;
        // Difficulty points are a percentage: 170 points would multiply health and damage by 1.7.
        const double share = Profile().GetDifficultyPoint() / 100.0;

        const auto crawler = Spawn("Enemy1");
        EXPECT_EQ(crawler->GetLevel(), level);
        EXPECT_NEAR(crawler->GetMaxHP().ToDouble(), Row(1).GetHP(level).ToDouble() * share, 0.01);
        EXPECT_NEAR(crawler->GetDamage().ToDouble(),
                    GameData::Instance()->GetEnemyAttackData(10)->GetDamage(level) * share, 0.01);
        EXPECT_EQ(Spawn("MiniBoss1")->GetLevel(), test.bossLevel);
    }
}

TEST_F(EnemyFrameworkTest, OnlyAnEnemyPlacedWithItsRoomGrowsIntoItsRanges) {
    const auto placed = MakeOpen(), released = MakeOpen();
    // Must be set before the battle cry, which decides whether the ranges start small or at full
    // size.
    placed->m_IsSpawnedInstance = true;
    placed->BattleCry();
    released->BattleCry();
    const float sight = Row(4).detectRange, reach = AttacksOf(*placed)[0]->GetAttackRange();
    EXPECT_EQ(released->m_DetectRange, sight);
    EXPECT_EQ(placed->m_DetectRange, 2);

    RunFor(1.25f);
    // After 1.25 s only 15.6 per cent of the growth is done, where an even growth over five
    // seconds would give 25, so the range starts slowly. At 5.05 s both ranges must have reached
    // their full size.
    EXPECT_NEAR(placed->m_DetectRange, 2 + (sight - 2) * 0.156f, 0.1f);
    RunFor(3.8f);
    EXPECT_FLOAT_EQ(placed->m_DetectRange, sight);
    EXPECT_FLOAT_EQ(placed->m_AttackRange, reach);
}

TEST_F(EnemyFrameworkTest, TheDelayAndTheFirstRechargeStandStillInAPause) {
    const auto enemy = MakeOpen();
    enemy->BattleCry();
    // With the scale at zero, these five seconds must use up none of the delay. It then ends
    // between 0.95 and 1.05 s of running time.
    Time::SetScale(0);
    RunFor(5);
    Time::SetScale(1);
    RunFor(0.95f);
    EXPECT_TRUE(enemy->IsInState(Enemy::EnemyDelayState));
    RunFor(0.1f);
    EXPECT_TRUE(enemy->IsInState(Enemy::EnemyControlState));

    // The recharge runs from the battle cry alongside the delay, not after it. Since 1.05 s have
    // passed, this stops 0.05 s short of the recharge time, and the next step goes 0.05 s beyond
    // it.
    RunFor(AttacksOf(*enemy)[0]->GetRechargeTime() - 1.1f);
    EXPECT_FALSE(enemy->IsReadyAttack(0));
    RunFor(0.1f);
    EXPECT_TRUE(enemy->IsReadyAttack(0));
}

// The enemy stands at z = 3 and faces along z. The targets lie straight ahead, 45 degrees to the
// side and right behind it, and the time grows from 0.3 to 0.7 with the angle.
TEST_F(EnemyFrameworkTest, TurningTimeGoesByTheAngle) {
    const auto enemy = MakeOpen();
    EXPECT_EQ(enemy->GetTurningTimeByTarget({0, 0, 9}), 0.3f);
    EXPECT_EQ(enemy->GetTurningTimeByTarget({2, 0, 5}), 0.5f);
    EXPECT_EQ(enemy->GetTurningTimeByTarget({0, 0, 0}), 0.7f);
}

TEST_F(EnemyFrameworkTest, AnInactiveAttackIsNotListed) {
    const auto enemy = MakeOpen(R"("Single": { "active": false })");
    enemy->BattleCry();
    // The inactive attack leaves no gap: Pair moves up to index 0, so indexes count active attacks
    // only.
    ASSERT_THAT(enemy->m_EnemyAttackBehaviors, SizeIs(1));
    EXPECT_EQ(enemy->m_EnemyAttackBehaviors[0]->GetObject().Name(), "Pair");
}

TEST_F(EnemyFrameworkTest, MissingRowsAreContentErrors) {
    // Building and battle cry stand in one statement, so the error may come from either.
    EXPECT_THROW(MakeOpen("", 9999)->BattleCry(), engine::ContentError);
    EXPECT_THROW(MakeOpen(R"("Third": { "base": "Enemies/Base/Attack" })")->BattleCry(), engine::ContentError);
}

TEST_F(EnemyFrameworkTest, ASpiderShotIsDoubleAndComesOnceInALife) {
    const auto enemy = MakeOpen(R"("Single": { "components": { "EnemyAttackBehavior": null, "EAB_SpiderFire": {} } })");
    enemy->BattleCry();
    WatchShots(*enemy);
    enemy->Fire(0);
    // One call of Fire reports two shots.
    EXPECT_THAT(m_Shots, SizeIs(2));
    // Waits far past a normal recharge to show that the attack does not come back by itself. A new
    // battle cry counts as a new life and makes it available again.
    EXPECT_FALSE(RunUntil([&] { return enemy->IsReadyAttack(0); }));
    enemy->BattleCry();
    EXPECT_TRUE(RunUntil([&] { return enemy->IsReadyAttack(0); }));
}

TEST_F(EnemyFrameworkTest, ADeathLeavesTheAttackAtOnceAndStopsItsShots) {
    const auto enemy = MakeOpen();
    enemy->BattleCry();
    enemy->ChangeState(Enemy::EnemyAttackState);
    enemy->SetHP(0);
    enemy->Dead();
    // No time runs between the death and this check, so both hooks must run inside Dead, with the
    // attack left before the dying starts.
    EXPECT_THAT(enemy->hooks, ElementsAre("attack exit", "dying start"));

    const auto snail = Spawn("Enemy25");
    WatchShots(*snail);
    RunUntilShots(1);
    int bullets = 0;
    // Set once the first shot has begun and just before the kill, so the count holds bullets that
    // would still appear after the death.
    AttacksOf(*snail)[0]->Pattern()->SetBulletAppearCallback(snail, [&] { ++bullets; });
    Kill(*snail);
    RunFor(2);
    EXPECT_EQ(bullets, 0);
}

// No time passes between the hits, so the body is still there to be struck again. Payment must
// happen once: the factor of 2 is the premium member's bonus, not the second kill.
TEST_F(EnemyFrameworkTest, TwoLethalHitsInOneStepPayOnceWithTheMembersBonus) {
    Profile().SetPremium(PremiumMember::WEEK, true);
    const auto crawler = Spawn("Enemy1");
    Kill(*crawler);
    Kill(*crawler);
    Hit(*crawler, 1, {{StatType::DEATH_TOUCH, 150}});
    EXPECT_EQ(Kills(), 1);
    EXPECT_EQ(Experience(), 2 * Row(1).exp);
}

TEST_F(EnemyFrameworkTest, DeathTouchAddsUpAndKillsOnlyCreeps) {
    const StatList touch{{StatType::DEATH_TOUCH, 20}, {StatType::DEATH_TOUCH, 10}};
    const auto crawler = Spawn("Enemy1"), brute = Spawn("Enemy14");
    // The two stats add up to 30, and the draw must lie below that. The failing draw comes first,
    // because the crawler has to survive it to be hit again.
    for (const double draw : {30.0, 29.0}) {
        const engine::ScriptedRandom random{draw};
        Hit(*crawler, 1, touch);
        EXPECT_EQ(crawler->IsDead(), draw < 30);
    }
    EXPECT_EQ(Experience(), Row(1).exp);
    // A chance of 150 would beat any draw out of a hundred, so the brute lives because of its type
    // and not by luck.
    Hit(*brute, 1, {{StatType::DEATH_TOUCH, 150}});
    EXPECT_FALSE(brute->IsDead());
}

TEST_F(EnemyFrameworkTest, BossDamageCompoundsAndCountsOnlyAgainstBosses) {
    const StatList stats{{StatType::DAMAGE_TO_BOSS, 50}, {StatType::DAMAGE_TO_BOSS, 20}};
    const auto boss = Spawn("MiniBoss1"), brute = Spawn("Enemy14");
    Hit(*boss, 100, stats);
    Hit(*brute, 100, stats);
    // The bonuses multiply: 100 * 1.5 * 1.2 = 180, where adding them would give 170. The brute
    // takes the plain 100.
    EXPECT_NEAR(Lost(*boss), 180, 0.01);
    EXPECT_NEAR(Lost(*brute), 100, 0.01);
}

TEST_F(EnemyFrameworkTest, TheBorderKillsSmallStraysForNoPay) {
    const auto crawler = Spawn("Enemy1"), brute = Spawn("Enemy14"), tower = Spawn("Enemy28"), boss = Spawn("MiniBoss1");
    Make(R"({ "layer": "Border", "tag": "MapBorder", "position": [0, 1, 3], "box": { "trigger": true, "size": 3 } })");
    Tick(2);
    EXPECT_THAT(LiveEnemies(), ElementsAre(tower, boss));
    // Deaths at the border count as kills but give no experience.
    EXPECT_EQ(Kills(), 2);
    EXPECT_EQ(Experience(), 0);
    RunFor(5.2f);
    EXPECT_FALSE(crawler->IsActive() || brute->IsActive());
}

TEST_F(EnemyFrameworkTest, APushVolumeShovesAllButBossesAwayFromItsCentre) {
    // They stand on opposite sides of the centre, both inside the radius of 3, so a push outwards
    // moves the crawler towards positive x.
    const auto crawler = Spawn("Enemy1", {2, 0, 3}), boss = Spawn("MiniBoss1", {-2, 0, 3});
    const Vec3 crawlerAt = crawler->Position(), bossAt = boss->Position();
    Make(
        R"({ "layer": "Sensor", "position": [0, 0, 3], "sphere": { "trigger": true, "radius": 3 }, "components": { "PushEnemy": {} } })");
    RunFor(0.3f);
    EXPECT_GT(crawler->Position().x, crawlerAt.x + 0.1f);
    EXPECT_LT(engine::Distance(boss->Position(), bossAt), 0.01f);
}

TEST_F(EnemyFrameworkTest, ABossPassesThroughItsStagesAndStartsOverInItsNextLife) {
    const auto boss = Spawn("MiniBoss1").As<Boss>();
    // Leaves 70 per cent, still the first stage. The next hit leaves 50 and enters the second, so
    // the change lies between the two.
    boss->OnHit(boss->GetMaxHP() * 0.3);
    EXPECT_EQ(boss->GetCurrentBossStage(), 1);
    boss->OnHit(boss->GetMaxHP() * 0.2);
    EXPECT_EQ(boss->GetCurrentBossStage(), 2);
    EXPECT_NEAR(boss->GetBossCurrentHpPercentage(), 50, 0.01);
    // Measured within the current stage, unlike the check above, which goes by the boss's whole
    // health.
    EXPECT_NEAR(boss->GetBossHPCurentStagePercent(), 51.5, 0.1);

    Kill(*boss);
    // At zero health the stage worked out from health is 4, but the stage that the boss keeps
    // stops at 3.
    EXPECT_EQ(boss->GetBossStageByHeath(), 4);
    EXPECT_EQ(boss->GetCurrentBossStage(), 3);
    RunFor(5.2f);
    // The pool must hand back the same object, otherwise a fresh boss would pass the last check
    // without any reset.
    ASSERT_EQ(Spawn("MiniBoss1").As<Boss>(), boss);
    EXPECT_EQ(boss->GetCurrentBossStage(), 1);
}

}  // namespace
}  // namespace game
