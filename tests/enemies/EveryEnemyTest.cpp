/*
 * Takes each enemy template through two lives, one for each form of activation, in the same pooled
 * object. A life is a fight, in which the hero must be hurt and the attacks that report shots must
 * fire, followed by a death that pays once and ends back in the pool. `m_Shots` carries the
 * fight's record from `Fight` to `SilentAttacks` and is emptied by `Die`. A second test goes
 * through the attacks of each template and demands a shot pattern, except where the two tables
 * below give a reason for having none.
 */
#include <map>

#include "core/IngameEntityManager.h"
#include "enemies/EnemyTest.h"
#include "enemies/bosses/Boss3Patterns.h"
#include "enemies/framework/EnemyAttackBehavior.h"
#include "enemies/minibosses/MiniBoss2.h"
#include "enemies/regular/wanderers/Wanderers.h"
#include "engine/physics/Collider.h"
#include "match/patterns/SPRaycast.h"

namespace game {
namespace {

// The fight stops as soon as it has shown enough, so this limit is reached only by an enemy that
// fails to do so.
constexpr float kLongestFight = 400;  ///< Seconds.
constexpr float kShortestFight = 8;
// Until then scratches cost a single point, and afterwards a hundredth of the enemy's health.
constexpr float kFirstStageTime = 20;
constexpr float kHeroSpeed = 5;

enum class Activation { Plain, Timed };

// Called while the tests are being registered, before a fixture exists, so it makes a world of its
// own for as long as the listing takes.
std::vector<std::string> EnemyNames() {
    const engine::World world;
    std::vector<std::string> names = engine::Templates::List("Enemies");
    // Cuts the folder off, so "Enemies/Enemy1" becomes "Enemy1". A name without a slash stays
    // whole, since `npos + 1` is 0.
    for (std::string& name : names) name.erase(0, name.find('/') + 1);
    return names;
}

/// The parameters are the template, and how its first life is activated; the second gets the other form.
class EveryEnemyTest : public EnemyTest, public testing::WithParamInterface<std::tuple<std::string, Activation>> {
protected:
    // One life from activation to pool. A fatal failure inside `Fight` leaves only that method, so
    // `Die` still runs after it.
    void Live(Enemy& enemy, Activation activation) {
        // The flag has to fit the form of the cry, and is set before it.
        enemy.m_IsSpawnedInstance = activation == Activation::Plain;
        activation == Activation::Plain ? enemy.BattleCry() : enemy.BattleCry(0.1f);
        // Matters most in the second life, when the same object comes back from having been
        // killed.
        EXPECT_EQ(enemy.GetHP(), enemy.GetMaxHP());
        Fight(enemy);
        Die(enemy);
    }

private:
    void Fight(Enemy& enemy) {
        HealHero();
        WatchShots(enemy);
        const Vec3 start = enemy.Position();
        // True when no attack has a pattern, and so for an enemy without attacks too. Such an
        // enemy can hurt only by contact, and the hero has to go to it.
        const bool isRammer =
            std::ranges::none_of(AttacksOf(enemy), [](const auto& attack) { return !!attack->Pattern(); });
        bool hasMoved = false;
        for (int tick = 0; tick * Time::kTick < kLongestFight; ++tick) {
            const float time = tick * Time::kTick;
            // Three things end the fight early: the shortest time is over, the hero was hurt, and
            // no reporting attack is still silent.
            if (time > kShortestFight && IsHeroHurt() && SilentAttacks(enemy).empty()) break;
            // A rammer is walked into from eight seconds on. For others it is a help that comes
            // late: after a minute, the first 10 of each 30 seconds, so from 60 to 70, then from
            // 90 to 100. That reaches attacks which need the hero close.
            const bool closesIn = isRammer ? time > kShortestFight : time > 60 && std::fmod(time, 30.0f) < 10;
            MoveHero(time, closesIn ? &enemy : nullptr);
            // Scratches stir those that only fight back, and later take a boss through its stages.
            if (tick % 60 == 59 && enemy.GetCurrentHPProgress() > 0.1f)
                enemy.OnHit(time < kFirstStageTime ? 1 : enemy.GetMaxHP() / 100);
            Tick();
            const Vec3 at = enemy.Position();
            // Checked after each tick, so that even a short trip through a wall is caught.
            ASSERT_TRUE(std::abs(at.x) < kRoomReach.x && std::abs(at.z) < kRoomReach.y)
                << "left for " << at.x << ", " << at.z;
            ASSERT_FALSE(enemy.IsDead());
            // Once set it stays set, so an enemy that returns to its start still counts as having
            // moved.
            hasMoved = hasMoved || engine::Length(engine::Flat(at - start)) > 1;
        }
        EXPECT_TRUE(IsHeroHurt());
        EXPECT_THAT(SilentAttacks(enemy), testing::IsEmpty());
        // The nest spider stays where it comes out and hurts only by touch.
        EXPECT_EQ(hasMoved || !m_Shots.empty(), !enemy.GetComponent<EnemyW1_Spider>());
    }

    /// Circles for three seconds and stands for five, unless there is an enemy to walk into.
    static void MoveHero(float time, const Enemy* goal) {
        // Standing still gives aimed attacks a fair chance to hit.
        if (!goal && std::fmod(time, 8.0f) > 3) return;
        // The circle has a radius of 4 and is walked at one radian a second, so its target moves
        // at 4 a second. The hero's 5 is enough to keep up with it.
        const Vec3 target = goal ? engine::Flat(goal->Position()) : Vec3(std::sin(time), 0, std::cos(time)) * 4.0f;
        PlaceHero(engine::MoveTowards(Hero().Position(), target, kHeroSpeed * Time::kTick));
    }

    /// The attacks that have not fired yet. A beam or a breath reports no shots, and the amoeba leaves its second
    /// attack to its halves.
    std::vector<std::string> SilentAttacks(const Enemy& enemy) const {
        std::vector<std::string> silent;
        const auto attacks = AttacksOf(enemy);
        for (int i = 0; i < std::ssize(attacks); ++i) {
            const Ref<ShootPattern> pattern = attacks[i]->Pattern();
            const bool reports = pattern && !pattern.As<SPRaycast>() && !pattern.As<Boss3Sp5>() &&
                                 !(i == 1 && enemy.GetComponent<MiniBoss2>());
            // The place in the list is the number that a shot carries, so an attack whose number
            // was never recorded is silent.
            if (reports && !std::ranges::count(m_Shots, i, &Shot::attack))
                silent.push_back(attacks[i]->GetObject().Name());
        }
        return silent;
    }

    void Die(Enemy& enemy) {
        // An enemy in mid-leap or with its collider off cannot be hit fairly, so death has to wait
        // until it is on the ground and solid.
        const auto isOpen = [&] {
            const bool isLeaping =
                enemy.IsInState(Enemy::EnemyJumpState) || enemy.IsInState(Enemy::BossAttackJumpSlamState);
            return !isLeaping && enemy.GetComponent<Collider>()->IsEnabled();
        };
        int openTicks = 0;
        // The count falls back to 0 whenever the enemy closes, so this asks for four open looks in
        // a row. A single open moment between two leaps is not enough.
        ASSERT_TRUE(RunUntil([&] { return (openTicks = isOpen() ? openTicks + 1 : 0) > 3; }, 30));
        ExpectInLineOfFire(enemy);
        // Noted before the blow, since the room and the match keep counting over both lives.
        const int kills = Kills(), experience = Experience();
        Kill(enemy);
        const int paid = Experience() - experience;
        // The second blow hits a body that is already dead. It may add neither experience nor a
        // kill.
        Kill(enemy);
        EXPECT_GT(paid, 0);
        EXPECT_EQ(Experience(), experience + paid);
        EXPECT_EQ(Kills(), kills + 1);

        while (!LiveEnemies().empty()) Kill(*LiveEnemies().front());
        // Emptied after the last death, so that any shot found below was started by the dead.
        m_Shots.clear();
        // The body stays for five seconds: it must still be there after 4.9 and be gone after 5.2.
        // No enemy may then be left with the manager, copies from a split included.
        RunFor(4.9f);
        EXPECT_TRUE(enemy.IsActive());
        EXPECT_THAT(m_Shots, testing::IsEmpty());
        RunFor(0.3f);
        EXPECT_FALSE(enemy.IsActive());
        EXPECT_THAT(IngameEntityManager::Instance()->GetAllEnemyByType(IngameType::ENEMY), testing::IsEmpty());
    }

    /// The hero's shots fly level, between these heights.
    void ExpectInLineOfFire(Enemy& enemy) {
        for (const float height : {0.6f, 1.3f}) {
            const Ref<Probe> probe =
                Make(R"({ "layer": "HeroShot", "sphere": { "trigger": true, "radius": 0.2 } })")->AddComponent<Probe>();
            // The probe is set on the enemy's own spot at the height of a shot, and gets one tick
            // for the physics to report the touch.
            probe->SetPosition(engine::WithY(enemy.Position(), height));
            Tick();
            EXPECT_TRUE(probe->hasMetEnemy) << "at height " << height;
            // Switched off, so that it does not linger in the room for the rest of the life.
            probe->GetObject().SetActive(false);
        }
    }

    struct Probe : Component {
        // Remembers a meeting once it has happened, so a later touch of something else cannot undo
        // it.
        void WhenTriggerEntered(Collider& other) override { hasMetEnemy = hasMetEnemy || other.HasTag("Enemy"); }
        bool hasMetEnemy = false;
    };
};

TEST_P(EveryEnemyTest, FightsDiesPaysOnceAndDoesItAllAgainFromItsPool) {
    const auto& [name, first] = GetParam();
    const Ref<Enemy> enemy = Take(name);
    Live(*enemy, first);
    // A second life after a broken first would only repeat its failures.
    if (HasFailure()) return;

    SCOPED_TRACE("reused");
    // A splitter's two copies can be ahead of it in the same pool.
    for (int others = 0; Take(name) != enemy; ++others) ASSERT_LT(others, 2);
    // The other form of activation, so both are tried on a fresh object and on a reused one across
    // the two parameters.
    Live(*enemy, first == Activation::Plain ? Activation::Timed : Activation::Plain);
}

/// Those whose every blow is their body: a touch, or a strike that stretches their collider for a moment.
const std::map<std::string, std::string, std::less<>> kStrikesWithItsBody = {
    {"Enemy0", "an ooze that only creeps into the hero"},
    {"Enemy15", "a saw that only rolls into the hero"},
    {"Enemy33", "a boulder that only rolls into the hero"},
    {"Enemy38_SnowBall", "a snowball that only rolls into the hero"},
    {"Enemy39", "its charge hurts by contact; its attack only paces the charge"},
    {"EnemyW1_Spider", "a nest that never moves or starts an attack, and hurts only by touch"},
    {"MiniBoss12", "its maul and slash stretch its attack box"},
};

/// Single attacks that fire no shot, among others that do.
const std::map<std::pair<std::string, std::string>, std::string, std::less<>> kAttacksWithoutAShot = {
    {{"Boss1", "Rush"}, "the streak that its charge leaves carries the blow"},
    {{"Boss1", "Slam"}, "the shockwave of its slam carries the blow"},
    {{"Boss2", "Spare"}, "never fired: it keeps the landing's attacks in the places that the demon picks them from"},
    {{"Enemy18", "Touch"}, "the strike in place, which this jumper never makes: its move picks the landing"},
    {{"MiniBoss10", "Leap"}, "its leap arms a landing hit at twice its damage; the attack only paces the leap"},
    {{"MiniBoss11", "Leap"}, "its leap lands its body on the hero; the attack only paces the leap"},
    {{"MiniBoss9", "Dash"}, "its dash arms a contact hit at twice its damage; the attack only paces the dash"},
};

using EveryAttackTest = EnemyTest;

// Looks at how the attacks are set up and lets no time pass, so a missing pattern is found without
// a fight.
TEST_F(EveryAttackTest, EveryAttackOfAnEnemyThatWindsUpLandsAShotUnlessItStrikesWithItsBody) {
    for (std::string name : engine::Templates::List("Enemies")) {
        name.erase(0, name.find('/') + 1);
        SCOPED_TRACE(name);
        const Ref<Enemy> enemy = Spawn(name);
        const bool isBody = kStrikesWithItsBody.contains(name);
        for (const Ref<EnemyAttackBehavior>& attack : AttacksOf(*enemy)) {
            const std::string& child = attack->GetObject().Name();
            const bool isExcused = isBody || kAttacksWithoutAShot.contains(std::pair(name, child));
            // An equality works both ways: an attack without a pattern must be excused, and an
            // excused one that has a pattern fails as well. That keeps the tables true.
            EXPECT_EQ(!!attack->Pattern(), !isExcused) << child;
        }
        enemy->GetObject().SetActive(false);
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryEnemyTest,
                         testing::Combine(testing::ValuesIn(EnemyNames()),
                                          testing::Values(Activation::Plain, Activation::Timed)),
                         [](const auto& test) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so spaces are taken out. "Enemy1" runs as "Enemy1_Plain" and
                             // "Enemy1_Timed".
                             std::string name = std::get<0>(test.param);
                             std::erase(name, ' ');
                             return name + (std::get<1>(test.param) == Activation::Plain ? "_Plain" : "_Timed");
                         });

}  // namespace
}  // namespace game
