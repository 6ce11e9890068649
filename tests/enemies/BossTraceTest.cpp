/*
 * Plays bosses in a simulated room and compares what they do over time with traces written into
 * the tests: the order of states, the attacks that report shots, the places of bullets and the
 * harm to the hero. The tests poll a condition while time runs, and read either the enemy's state
 * or m_Shots, which fills through callbacks hung on the attack patterns. A wound dealt right after
 * the spawn picks the stage under test. Loops over stages kill the boss and run 5.2 seconds before
 * the next spawn, so that the rounds do not mix.
 */
#include "core/Keys.h"
#include "enemies/EnemyTest.h"
#include "enemies/framework/Boss.h"
#include "enemies/framework/EnemyAttackBehavior.h"
#include "engine/app/Settings.h"
#include "engine/physics/Collider.h"
#include "match/bullets/Bullet.h"
#include "match/patterns/ShootPattern.h"
#include "services/FirebaseManager.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class BossTraceTest : public EnemyTest {
protected:
    using Letters = std::vector<std::pair<const State<Enemy>*, char>>;

    /// With that share of its health left before its first move.
    Ref<Enemy> SpawnWounded(std::string_view name, double health) {
        // The wound comes before any time runs, so the first move already belongs to the later
        // stage. A health of 0.4 means a hit for 60 per cent of the maximum, and a health of 1
        // skips the hit altogether.
        const auto boss = Spawn(name);
        if (health < 1) boss->OnHit(boss->GetMaxHP() * (1 - health));
        WatchShots(*boss);
        return boss;
    }

    // The first state that matches wins. A state outside the table gives '?', which callers must
    // handle, since bosses also pass through states that a trace leaves out.
    static char LetterOf(const Enemy& enemy, const Letters& letters) {
        for (const auto& [state, letter] : letters) {
            if (enemy.IsInState(*state)) return letter;
        }
        return '?';
    }

    /// The places at which one shot of that attack puts its bullets down.
    std::vector<Vec3> PlacesOf(std::string_view name, int attack) {
        const auto boss = Spawn(name);
        // The delay far outlasts the 1.4 seconds watched below, so the boss's own moves do not mix
        // with the attack started by hand.
        boss->StartDelayControl(100);
        AttacksOf(*boss)[attack]->Attack();
        std::vector<Ref<IngameObject>> seen;
        std::vector<Vec3> places;
        RunUntil(
            [&] {
                for (const auto& entity : Bullets()) {
                    // Bullets are polled again and again, so a known one is skipped and its place
                    // stays the one at which it was first found. A bullet that flies on adds no
                    // second place.
                    if (std::ranges::count(seen, entity)) continue;
                    seen.push_back(entity);
                    places.push_back(entity->Position());
                }
                // Never satisfied on purpose: the run goes on for its full 1.4 seconds and gathers
                // bullets that appear late.
                return false;
            },
            1.4f);
        return places;
    }

    static std::vector<Ref<IngameObject>> Bullets() {
        std::vector<Ref<IngameObject>> bullets;
        // Starting from the roots of the world finds bullets wherever they hang, not just those
        // below the boss.
        for (const Object* root : engine::World::Current().Roots()) {
            std::ranges::copy(root->GetComponentsInChildren<Bullet>(), std::back_inserter(bullets));
        }
        return bullets;
    }
};

// Samples the state once per move instead of noting changes, because the same skill can follow
// itself. Each letter's pause is the time until the next sample. In the last stage F is read at
// 0.5 s, the three S at 1.5, 3.5 and 5.5 s, and the first C at 7.5 s.
TEST_F(BossTraceTest, TheRobotHasAnOrderOfSkillsAndAFanForEachStage) {
    const Letters letters{
        {&Enemy::EnemyAttackState, 'F'}, {&Enemy::BossAttackChargeState, 'C'}, {&Enemy::BossAttackJumpSlamState, 'S'}};
    const struct {
        double health;
        std::string order;
        std::map<char, float> pauses;
        int bullets;
    } stages[] = {
        {1, "FFFCFFFC", {{'F', 3}, {'C', 3}}, 5},
        {0.4, "SFFCCSF", {{'F', 2}, {'C', 2}, {'S', 2}}, 14},
        {0.1, "FSSSCCCCFS", {{'F', 1}, {'C', 1}, {'S', 2}}, 27},
    };
    for (const auto& stage : stages) {
        const auto robot = SpawnWounded("Boss1", stage.health);
        // The robot moves when it charges or leaps, so both are put back after each half second.
        // Otherwise distance or a wall could change the next move and its timing.
        const auto keepInReachAndOffTheWalls = [&] {
            robot->SetPosition({0, 0, 5});
            PlaceHero(engine::kZero);
        };
        keepInReachAndOffTheWalls();
        // Shifts the samples half a second into the moves, away from the moment at which one state
        // gives way to the next.
        RunFor(0.5f);
        std::string order;
        while (order.size() < stage.order.size()) {
            order += LetterOf(*robot, letters);
            // A letter without a pause, such as '?', ends the test here with the order so far,
            // before at() below would throw.
            ASSERT_TRUE(stage.pauses.contains(order.back())) << order;
            for (float time = 0; time < stage.pauses.at(order.back()); time += 0.5f) {
                RunFor(0.5f);
                keepInReachAndOffTheWalls();
            }
        }
        EXPECT_EQ(order, stage.order);
        EXPECT_EQ(AttacksOf(*robot)[0]->Pattern()->m_BulletAmount, stage.bullets);
        Kill(*robot);
        RunFor(5.2f);
    }
}

// They start 17 apart, so the robot has to chase first. The charge must then begin right at the
// edge of its range, within 0.2, and not somewhere inside it.
TEST_F(BossTraceTest, TheRobotWalksUpToAHeroThatItsChargeCannotReach) {
    PlaceHero({0, 0, -9});
    const auto robot = Spawn("Boss1", {0, 0, 8});
    ASSERT_TRUE(RunUntilState(*robot, Enemy::EnemyChaseState));
    ASSERT_TRUE(RunUntilState(*robot, Enemy::BossAttackChargeState));
    EXPECT_NEAR(engine::Distance(robot->Position(), Hero().Position()), AttacksOf(*robot)[1]->GetAttackRange(), 0.2f);
}

TEST_F(BossTraceTest, TheRobotsChargeAndSlamHurtAHeroThatItsBodyNeverTouches) {
    // A remote difficulty moves them with his other blows.
    for (const char* key : {Keys::key_remote_difficulty_point, Keys::key_remote_difficulty_point1,
                            Keys::key_remote_difficulty_point2, Keys::key_remote_difficulty_point3}) {
        // All four keys get the same value, so the result does not depend on which of them the
        // profile reads.
        engine::Use<engine::Settings>().remoteConfig[key] = 170;
    }
    // The order matters: the settings are fetched, the fetch gets a second to finish, and then the
    // profile works out its points. The assertion after that stops the test if the value did not
    // arrive.
    FirebaseManager::Instance()->FetchData([] {});
    RunFor(1);
    Profile().UpdateDifficultyPoint();
    ASSERT_EQ(Profile().GetDifficultyPoint(), 170);
    // The second stage opens with a slam, and charges after its shots.
    const auto robot = SpawnWounded("Boss1", 0.4);
    robot->GetObject().SetTag("Untagged");
    for (const auto& [skill, attack] :
         {std::pair(&Enemy::BossAttackJumpSlamState, 2), std::pair(&Enemy::BossAttackChargeState, 1)}) {
        SCOPED_TRACE(attack);
        // Holds both in place, six apart, until the wanted skill begins. Harm and shots from the
        // moves before it are wiped afterwards, so what follows belongs to this skill alone.
        ASSERT_TRUE(RunUntil(
            [&] {
                robot->SetPosition({0, 0, 5});
                PlaceHero({0, 0, -1});
                return robot->IsInState(*skill);
            },
            30));
        HealHero();
        m_Shots.clear();
        // The slam comes down where he stood, and the charge runs at him.
        PlaceHero({attack == 2 ? 2.0f : 0.8f, 0, -1});
        ASSERT_TRUE(RunUntil([&] { return IsHeroHurt(); }, 2.5f));
        // The blow is the dash's streak or the slam's shockwave, not a shot, and it costs him what a blow of
        // the robot's own damage costs.
        EXPECT_THAT(m_Shots, IsEmpty());
        // Adds lost health and lost shield, since a blow may be taken from either one.
        const auto loss = [] {
            return (Hero().GetMaxHP() - Hero().GetHP()).ToDouble() + Hero().GetMaxShieldPoint() -
                   Hero().GetShieldPoint();
        };
        const double blow = loss();
        // Restores health and shield and ends any immunity left by the first blow, so the hit for
        // comparison starts from the same condition and is not ignored.
        HealHero();
        Hero().OnHit(AttacksOf(*robot)[0]->GetDamage(), {}, DamageType2::IMPACT);
        EXPECT_DOUBLE_EQ(blow, loss());
        EXPECT_GT(blow, 0);
    }
}

// Notes changes of state rather than samples. The second round spawns the demon again after a
// death, and its trace must begin with the first entry of its own queue, not where the last life
// stopped.
TEST_F(BossTraceTest, TheDemonStartsItsStagesQueueFromTheTopInEveryLife) {
    const Letters letters{{&Enemy::EnemyMoveRandomState, 'W'},
                          {&Enemy::EnemyAttackState, 'F'},
                          {&Enemy::EnemyChaseState, 'D'},
                          {&Enemy::EnemyJumpState, 'L'}};
    // Two shots in a row are one stay in the attack state.
    for (const auto& [health, queue] : {std::pair(1.0, "WFWFDWLWF"), std::pair(0.4, "DLDLWFDL")}) {
        const auto demon = SpawnWounded("Boss2", health);
        std::string order;
        RunUntil(
            [&] {
                const char letter = LetterOf(*demon, letters);
                // States outside the table are passed over and a repeated letter is dropped, so F,
                // '?', F gives a single F.
                if (letter != '?' && !order.ends_with(letter)) order += letter;
                // The queue is a plain character pointer here, so its length is taken through a
                // string_view. If the 90 seconds run out first, the shorter order fails the
                // comparison below.
                return order.size() == std::string_view(queue).size();
            },
            90);
        EXPECT_EQ(order, queue);
        Kill(*demon);
        RunFor(5.2f);
    }
}

// The numbers are indexes into the boss's attacks, in the order in which their shots begin. The
// first trace ends with a second 0 to show that the round starts again after the bite, and by then
// the dragon must be back within 0.01 of its post.
TEST_F(BossTraceTest, TheDragonFiresThriceAndBitesAndGoesBackToItsPost) {
    PlaceHero({0, 0, -8});
    // The breath, which opens the second stage, reports no shot.
    for (const auto& [health, order] :
         {std::pair(1.0, std::vector{0, 1, 2, 3, 0}), std::pair(0.9, std::vector{5, 6, 3, 5})}) {
        const auto dragon = SpawnWounded("Boss3", health);
        EXPECT_EQ(RunUntilShots(std::ssize(order)), order);
        EXPECT_LT(engine::Distance(dragon->Position(), {0, 0, 5}), 0.01f);
        Kill(*dragon);
        RunFor(5.2f);
    }
}

TEST_F(BossTraceTest, TheDragonsBreathHurtsOnlyTheHeroAndEndsWithItsDeath) {
    const auto dragon = SpawnWounded("Boss3", 0.9);
    // Stands between the dragon and the hero, who waits at z = -2, so the breath has to pass it on
    // the way.
    const auto bystander = Spawn("EnemyW1_Spider", {0, 0, 0.5f});
    ASSERT_TRUE(RunUntil(IsHeroHurt));
    EXPECT_THAT(m_Shots, IsEmpty());
    EXPECT_EQ(bystander->GetHP(), bystander->GetMaxHP());

    Kill(*dragon);
    // Leaves 1.1 seconds for the breath to fade, then heals the hero, so that harm in the next two
    // seconds could only be new.
    RunFor(1.1f);
    HealHero();
    EXPECT_FALSE(RunUntil(IsHeroHurt, 2));
}

// The bar gives the whole amoeba its upper half and the two halves 25 points apiece. With 70 per
// cent of its own health left it shows 50 + 70 / 2 = 85. After the split the bar reads 50, and 25
// once one half is dead.
TEST_F(BossTraceTest, TheAmoebaAndItsHalvesShareOneBarAndHoldTheRoom) {
    const auto amoeba = Spawn("MiniBoss2").As<Boss>();
    const BigNumber health = amoeba->GetMaxHP();
    amoeba->OnHit(health * 0.3);
    EXPECT_NEAR(amoeba->GetBossCurrentHpPercentage(), 85, 0.1);
    amoeba->OnHit(amoeba->GetHP());

    const auto halves = LiveEnemies();
    ASSERT_THAT(halves, SizeIs(2));
    WatchShots(*halves[0]);
    EXPECT_THAT(RunUntilShots(2), ElementsAre(1, 1));
    float bar = 50;
    for (const auto& half : halves) {
        // Checked before each half falls, so the room must still count as held while the last one
        // lives.
        EXPECT_FALSE(IsRoomCleared());
        EXPECT_EQ(half->GetEnemyType(), EnemyType::CREEP);
        EXPECT_NEAR(half.As<Boss>()->GetBossCurrentHpPercentage(), bar, 0.1);
        half->OnHit(half->GetHP());
        bar -= 25;
    }
    EXPECT_THAT(LiveEnemies(), IsEmpty());
    EXPECT_TRUE(IsRoomCleared());
}

TEST_F(BossTraceTest, SummonersPayForTwoMinionsOnTheirOwnClockUntilTheyAreNearlyDead) {
    for (const auto& [name, interval] :
         {std::pair("MiniBoss6", 7.0f), std::pair("MiniBoss9", 5.0f), std::pair("MiniBoss11", 7.0f)}) {
        SCOPED_TRACE(name);
        // Taken from the pool without Spawn, because the battle cry is given here with its own
        // short delay and the clock is measured from it.
        const auto summoner = Take(name);
        summoner->BattleCry(0.1f);
        // Brackets the moment of summoning: for an interval of 7 the summoner is alone at 6.9 s
        // and has two minions at 7.1 s. The pair costs it 2 per cent of its health.
        RunFor(interval - 0.1f);
        EXPECT_THAT(LiveEnemies(), SizeIs(1));
        RunFor(0.2f);
        EXPECT_THAT(LiveEnemies(), SizeIs(3));
        EXPECT_NEAR(summoner->GetCurrentHpPercentage(), 98, 0.01);

        // Two intervals pass, but only one pair comes. It takes the health from 5 to 3 per cent,
        // and at 3 the next summoning does not happen.
        summoner->SetHP(summoner->GetMaxHP() * 5 / 100);
        RunFor(2 * interval);
        EXPECT_THAT(LiveEnemies(), SizeIs(5));
        EXPECT_NEAR(summoner->GetCurrentHpPercentage(), 3, 0.01);
        for (const auto& enemy : LiveEnemies()) Kill(*enemy);
    }
}

TEST_F(BossTraceTest, AJumperThatDiesInTheAirNeitherLandsNorFires) {
    for (const char* name : {"Boss1", "Boss2", "MiniBoss4", "MiniBoss10", "MiniBoss11", "MiniBoss12", "Enemy18"}) {
        SCOPED_TRACE(name);
        const auto jumper = SpawnWounded(name, 0.4);
        // The hero keeps to the far side, since some leap only from afar.
        ASSERT_TRUE(RunUntil(
            [&] {
                // The hero stays 5.5 away on the side towards the middle, so he is not pushed out
                // of the room as the jumper moves.
                PlaceHero({0, 0, jumper->Position().z > 0 ? jumper->Position().z - 5.5f : jumper->Position().z + 5.5f});
                return jumper->Position().y > 0.5f;
            },
            120));
        Kill(*jumper);
        // Only the place on the ground is compared, so a body that sinks after death still passes,
        // while one that flies on to its landing point does not.
        const Vec3 place = engine::Flat(jumper->Position());
        m_Shots.clear();
        RunFor(2);
        EXPECT_EQ(engine::Flat(jumper->Position()), place);
        EXPECT_FALSE(jumper->GetComponent<Collider>()->IsEnabled());
        EXPECT_THAT(m_Shots, IsEmpty());
        // MiniBoss11 is also a summoner, so its minions must not live on into the next round.
        for (const auto& minion : LiveEnemies()) Kill(*minion);
    }
}

TEST_F(BossTraceTest, TheLichsBlizzardLinesThreeEdgesInTurn) {
    const auto places = PlacesOf("MiniBoss7", 2);
    ASSERT_THAT(places, SizeIs(15));
    EXPECT_EQ(std::ranges::count(places, -10.0f, &Vec3::z), 5);
    EXPECT_EQ(std::ranges::count_if(places, [](Vec3 at) { return at.x == 9; }), 5);
    // The corner at z = -10 belongs to the first edge's count, so it is left out here to avoid
    // counting a bullet twice.
    EXPECT_EQ(std::ranges::count_if(places, [](Vec3 at) { return at.x == -9 && at.z > -10; }), 5);
}

TEST_F(BossTraceTest, TheTanksRocketsFallBesideTheHero) {
    const auto places = PlacesOf("MiniBoss8", 2);
    ASSERT_THAT(places, SizeIs(testing::Ge(5)));
    for (const Vec3& place : places) {
        const Vec3 offset = place - Hero().Position();
        EXPECT_TRUE(offset.x >= -4 && offset.x <= 3 && offset.z >= -2 && offset.z <= 1) << offset.x << ", " << offset.z;
    }
    // After the 1.4 seconds of watching, the hero is still unhurt where he stood. Moving him onto
    // the first place must hurt him within a second, which shows that the places found are where
    // the harm falls.
    EXPECT_FALSE(IsHeroHurt());
    PlaceHero(engine::Flat(places[0]));
    EXPECT_TRUE(RunUntil(IsHeroHurt, 1));
}

TEST_F(BossTraceTest, TheWormsSpikesShowTheirLanesBeforeTheyHurt) {
    const auto worm = Spawn("MiniBoss14");
    worm->StartDelayControl(100);
    worm->SetRotation(engine::Euler(0, 45, 0));
    PlaceHero(worm->Position() + Vec3(5, 0, 0));
    AttacksOf(*worm)[0]->Attack();
    // The two waits follow on from each other, so the blow must fall between 0.7 and 1.0 seconds
    // after the attack starts.
    EXPECT_FALSE(RunUntil(IsHeroHurt, 0.7f));
    EXPECT_TRUE(RunUntil(IsHeroHurt, 0.3f));
}

}  // namespace
}  // namespace game
