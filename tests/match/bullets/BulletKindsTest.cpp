/*
 * Fires bullets of many prefabs in a live room and checks where they land, whom they hurt and when
 * they are gone. A test either spawns a bare bullet with Load and sets it going itself, or has
 * Shoot build a pattern component that fires. Harm to the hero shows as a drop against the stored
 * m_Health, harm to a victim in its list of hits. Cases that share a test wait until the entity
 * manager lists no bullet, so that one does not leak into the next.
 */
#include "core/IngameEntityManager.h"
#include "match/bullets/Bullet13.h"
#include "match/bullets/LandingMark.h"
#include "match/patterns/ShootPattern.h"
#include "support/HeroTest.h"

namespace game {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

MATCHER_P2(IsAt, x, z, "") { return engine::Length(engine::Flat(arg->Position()) - Vec3(x, 0, z)) < 0.15f; }

/// A real room, with the hero holding his fire at (0, -6).
class BulletKindsTest : public HeroTest {
protected:
    static constexpr Vec3 kMuzzle{0, 1, 3};

    // The hero holds his fire, since his own bullets could be counted in Flying. The health is
    // read last, as the level that WasHurt first compares with.
    BulletKindsTest() {
        StartInRoom();
        Hero().PauseDetect(true, 1000);
        RunFor(3);
        Hero().SetPosition({0, 0, -6});
        Hero().SetImmunityTime(0);
        m_Health = Health();
    }

    // The shield counts too, so that a hit it absorbs is noticed.
    static BigNumber Health() { return Hero().GetHP() + Hero().GetShieldPoint(); }
    // Each call also stores the present health as the next level to compare with, so a second call
    // with no hit between gives false.
    bool WasHurt() { return Health() < std::exchange(m_Health, Health()); }

    // The side names whom the bullet hurts: PLAYER for the hero, ENEMY for the victims. The caller
    // still has to give a direction or a target where the kind needs one.
    static Ref<Bullet> Load(std::string_view name, float speed, Vec3 at = kMuzzle,
                            IngameType side = IngameType::PLAYER) {
        const Ref<Bullet> bullet = Bullet::Spawn(name, at);
        bullet->InitBullet(20, side);
        bullet->InitSpeed(speed, speed, 0, 0);
        return bullet;
    }

    // The pattern is the JSON of one component, put between doubled braces, which fmt prints as
    // single ones. The position repeats kMuzzle and must change with it.
    Ref<ShootPattern> Shoot(std::string_view pattern, std::string_view bullet, int amount, float speed) {
        const auto shooter = Make(fmt::format(R"({{ "position": [0, 1, 3], "components": {{ {} }} }})", pattern))
                                 ->GetComponent<ShootPattern>();
        const auto info = std::make_shared<BulletInfo>();
        info->prefabName = bullet;
        info->speed = info->maxSpeed = speed;
        shooter->SetBulletInfo(info);
        shooter->m_Damage = 20;
        shooter->m_BulletAmount = amount;
        shooter->Shoot();
        return shooter;
    }

    static EntityList Flying() { return IngameEntityManager::Instance()->GetAllEnemyByType(IngameType::BULLET); }
    static std::vector<Ref<LandingMark>> Marks() {
        std::vector<Ref<LandingMark>> marks;
        for (Object* root : engine::World::Current().Roots()) {
            for (const auto& mark : root->GetComponentsInChildren<LandingMark>()) marks.push_back(mark);
        }
        return marks;
    }

    BigNumber m_Health;
};

// Four shells 3 apart, centred on x 0, reach from -4.5 to 4.5, at the hero's own z of -6. The
// landing point is read while the shell still flies.
TEST_F(BulletKindsTest, ARowOfShellsIsMarkedOnTheGroundUntilItLands) {
    Shoot(R"("SpCannonRandomShot": { "angle": 50, "m_WayNum": 4, "m_BetweenX": 3 })", "BulletEnemy_13", 4, 1);
    RunFor(1);
    EXPECT_THAT(Marks(), UnorderedElementsAre(IsAt(-1.5, -6), IsAt(1.5, -6), IsAt(-4.5, -6), IsAt(4.5, -6)));
    const auto shell = Flying().front();
    const Vec3 mark = *shell.As<Bullet>()->LandingPoint();
    ASSERT_TRUE(RunUntil([] { return Flying().empty(); }, 1));
    EXPECT_LT(engine::Distance(shell->Position(), mark), 0.5f);
    Tick();
    EXPECT_THAT(Marks(), IsEmpty());
}

// A burst leaves three marks: one 4 nearer the hero, and two 4 further off and 4 to each side. On
// the hero the bomb hurts but leaves no marks.
TEST_F(BulletKindsTest, AClusterBombBurstsOnTheGroundButNotOnTheHero) {
    const auto bomb = Load("BulletEnemy_Cluster", 1);
    bomb->FireCannonSetup(engine::kZero, 60, false);
    ASSERT_TRUE(RunUntil([&] { return !bomb->IsActive(); }, 2));
    Tick();
    const Vec3 burst = bomb->Position();
    EXPECT_THAT(Marks(), UnorderedElementsAre(IsAt(0, burst.z - 4), IsAt(-4, burst.z + 4), IsAt(4, burst.z + 4)));
    ASSERT_TRUE(RunUntil([] { return Flying().empty(); }, 2));

    Load("BulletEnemy_Cluster", 1)->FireCannonSetup(Hero().Position(), 45, false);
    RunFor(1.8f);
    EXPECT_TRUE(WasHurt());
    EXPECT_THAT(Flying(), SizeIs(1));
    EXPECT_THAT(Marks(), IsEmpty());
    EXPECT_TRUE(RunUntil([] { return Flying().empty(); }, 4));
}

TEST_F(BulletKindsTest, HomingShotsFindAHeroWhoHasMoved) {
    const std::function<void()> launches[] = {
        [&] { Shoot(R"("SPChasingRocket": {})", "BulletEnemy_Rocket", 1, 6); },
        [&] {
            Shoot(R"("SpCharsingShot": { "m_TimeCharseStart": 0.2, "m_TimeCharseEnd": 0.8 })", "BulletEnemy_1", 1, 6);
        },
        [&] {
            const auto wisp = Load("BulletBoss_Wisp", 6).As<Bullet13>();
            // It starts away from the hero, so only a turn can bring it to him.
            wisp->FireToward(engine::kForward);
            wisp->SetIdleTime(1);
        }};
    for (const auto& launch : launches) {
        Hero().SetPosition({-4, 0, -6});
        Hero().SetImmunityTime(0);
        launch();
        RunFor(0.5f);
        // He jumps 8 units aside in mid-flight, so a shot that kept to his first place would miss
        // him.
        Hero().SetPosition({4, 0, -6});
        EXPECT_TRUE(RunUntil([] { return Flying().empty(); }, 4));
        EXPECT_TRUE(WasHurt()) << &launch - launches;
    }
}

TEST_F(BulletKindsTest, AShedderLeavesRingsOfHalfItsDamageAtTwiceItsSpeed) {
    const auto shedder = Load("BulletEnemy_Shedder", 1);
    shedder->FireToward(engine::kForward);
    RunFor(1.5f);
    // The shedder and a ring of five, shed after one second, 1 unit on from the muzzle. Half a
    // second at speed 2 then makes the distance of 1 checked below.
    ASSERT_THAT(Flying(), SizeIs(6));
    for (const auto& shot : Flying()) {
        if (shot == shedder) continue;
        EXPECT_EQ(shot->GetDamage().ToInt(), 10);
        EXPECT_NEAR(engine::Distance(shot->Position(), kMuzzle + engine::kForward), 1, 0.1);
    }
    EXPECT_TRUE(RunUntil([] { return Flying().empty(); }, 10));
}

TEST_F(BulletKindsTest, ShotsThatHoldGroundHurtOnlyInTheirTime) {
    // The last three are lengths of time that follow on each other: a meteor is harmless for 1.5
    // seconds, hurts within the next 1 and is gone 0.2 later, at 2.7. A start at z 0 also marks
    // the case that is lobbed at the hero.
    struct Case {
        const char* name;
        float speed, from, harmless, hurts, gone;
    };
    for (const Case& c :
         {Case{"BulletBoss_Meteor", 6, -6, 1.5f, 1, 0.2f}, Case{"BulletBoss_Spikes", 0, -9, 0.7f, 0.5f, 1.9f},
          Case{"BulletEnemy_Burn", 1, 0, 0.6f, 1, 3}}) {
        SCOPED_TRACE(c.name);
        Hero().SetImmunityTime(0);
        const auto bullet = Load(c.name, c.speed, {0, 1, c.from});
        if (c.from == 0) bullet->FireCannonSetup(Hero().Position(), 45, false);
        RunFor(c.harmless);
        EXPECT_FALSE(WasHurt());
        RunFor(c.hurts);
        EXPECT_TRUE(WasHurt());
        RunFor(c.gone);
        EXPECT_THAT(Flying(), IsEmpty());
        // The hero may have been hurt again since WasHurt, which the next case must not take for
        // its own harm.
        m_Health = Health();
    }
}

TEST_F(BulletKindsTest, ATornadoSwingsAcrossItsWayUntilItMeetsAWall) {
    const auto tornado = Load("BulletEnemy_Tornado", 0, {0, 1, -3});
    tornado->FireToward(engine::kForward);
    float left = 0, right = 0;
    for (int tick = 0; tick < 180; ++tick) {
        Tick();
        left = std::min(left, tornado->Position().x);
        right = std::max(right, tornado->Position().x);
    }
    EXPECT_LT(left, -1);
    EXPECT_GT(right, 1);
    EXPECT_NEAR(tornado->Position().z, 6, 0.1);
    EXPECT_TRUE(RunUntil([] { return Flying().empty(); }, 2.1f));
}

TEST_F(BulletKindsTest, ABeamHitsInEveryFrameUntilItIsStopped) {
    const auto victim = PutVictim(0, 6);
    // The beam runs from z 3 to 8, through the victim at 6. One hit a tick makes 30, and the five
    // ticks after StopShot add none.
    const auto beam = Make(R"({ "position": [0, 1, 3], "children": { "End": { "position": [0, 0, 5] } },
        "components": { "SPRaycast": { "m_StartPos": "#", "m_EndPos": "#End", "m_LayerMask": ["Enemy"] } } })")
                          ->GetComponent<ShootPattern>();
    beam->m_Damage = 20;
    beam->Shoot();
    Tick(30);
    beam->StopShot();
    Tick(5);
    EXPECT_THAT(victim->hits, SizeIs(30));
}

TEST_F(BulletKindsTest, AMissilesBlastHitsEachEnemyNearbyOnceEveryTimeItIsUsed) {
    const auto struck = PutVictim(0, 6), beside = PutVictim(1.5f, 6), far = PutVictim(5, 6);
    // The second round would stay at one hit if a bullet remembered, from one use to the next,
    // whom it had struck.
    for (const size_t uses : {1, 2}) {
        Load("Bullet_Drone2", 14, kMuzzle, IngameType::ENEMY)->FireToward(engine::kForward);
        ASSERT_TRUE(RunUntil([] { return Flying().empty(); }, 6));
        EXPECT_THAT(struck->hits, SizeIs(uses));
        ASSERT_THAT(beside->hits, SizeIs(uses));
        EXPECT_EQ(beside->hits.back().first, 20);
    }
    EXPECT_THAT(far->hits, IsEmpty());
}

TEST_F(BulletKindsTest, IceStopsAtItsFirstEnemyUnlessItPiercesAndASniperShotNever) {
    struct Case {
        const char* name;
        float piercing, lastDamage;
    };
    const auto first = PutVictim(0, 5), last = PutVictim(0, 9);
    PutVictim(0, 7);
    // The last victim stands third in line. A piercing ice shot brings it 10, half of its 20 and
    // not a quarter; the sniper's shot brings the full 20 with no piercing set.
    for (const Case& c :
         {Case{"Bullet_DroneIce", 0, 0}, Case{"Bullet_DroneIce", 50, 10}, Case{"Bullet_Sniper", 0, 20}}) {
        last->hits.clear();
        const auto bullet = Load(c.name, 20, kMuzzle, IngameType::ENEMY);
        bullet->SetPiercing(c.piercing);
        bullet->FireToward(engine::kForward);
        ASSERT_TRUE(RunUntil([] { return Flying().empty(); }, 6));
        EXPECT_EQ(last->hits.empty() ? 0 : last->hits[0].first, c.lastDamage) << c.name;
    }
    EXPECT_THAT(first->hits, SizeIs(3));
}

}  // namespace
}  // namespace game
