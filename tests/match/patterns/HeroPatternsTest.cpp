/*
 * Fires the heroes' shoot patterns on a range and checks the bullets' layout, damage and reach and
 * the events that mark the end of a shot. Arm builds a weapon from m_Row, so a test changes the
 * row first and then arms and fires. Where bullets must be measured in place their speed is set to
 * 0, and where damage matters scripted draws replace the random ones.
 */
#include "match/patterns/HeroPatterns.h"

#include "engine/base/Random.h"
#include "engine/render/LineRenderer.h"
#include "match/bullets/Bullet.h"
#include "match/weapons/Weapon.h"
#include "support/RangeTest.h"

namespace game {
namespace {

using testing::DoubleNear;
using testing::FloatNear;
using testing::Pointwise;
using testing::SizeIs;

using HeroPatternsTest = RangeTest;

TEST_F(HeroPatternsTest, EachLaysItsBulletsOutInItsOwnWay) {
    // The count goes into the row's spreadAmount, and gears is the number of double-shot gears.
    // SPStraightShoot pays no heed to the count: it fires one bullet, two with one gear, three
    // with two, and a single one again with three. SPDoubleShoot always lays two, and its distance
    // of 3 puts them at -0.5 and 0.5.
    const struct {
        const char* pattern;
        const char* fields;
        int count, gears;
        std::vector<float> angles, offsets;
    } cases[] = {
        {"SPWeapon_Shotgun", "", 4, 0, {-15, -5, 5, 15}, {0, 0, 0, 0}},
        {"SPWeapon_Shotgun", "", 1, 0, {0}, {0}},
        {"SPWeapon_Shotgun_LightBall", "", 3, 0, {-10, 0, 10}, {0, 0, 0}},
        {"SPConeShoot", "", 3, 0, {-28, 0, 28}, {0, 0, 0}},
        {"SPWeapon_Uzi", "", 2, 1, {0, 0}, {0, 0}},
        {"SPDoubleShoot", "", 5, 0, {0, 0}, {-0.125f, 0.125f}},
        {"SPDoubleShoot", R"("m_BulletDistance": 3)", 5, 0, {0, 0}, {-0.5f, 0.5f}},
        {"SPWeaponRifle", "", 3, 0, {0, 0, 0}, {-0.1f, 0, 0.1f}},
        {"SPStraightShoot", "", 5, 0, {0}, {0}},
        {"SPStraightShoot", "", 5, 1, {0, 0}, {-0.125f, 0.125f}},
        {"SPStraightShoot", R"("m_BulletDistance": 0.9)", 5, 2, {0, 0, 0}, {-2 / 3.0f, 0, 2 / 3.0f}},
        {"SPStraightShoot", "", 5, 3, {0}, {0}},
    };
    // Without speed the bullets stay where they were laid, so x is the offset itself.
    m_Row.bulletSpeed = m_Row.bulletMinSpeed = m_Row.bulletMaxSpeed = 0;
    for (const auto& expected : cases) {
        SCOPED_TRACE(fmt::format("{} of {} with {} gears", expected.pattern, expected.count, expected.gears));
        m_Row.spreadAmount = expected.count;
        const auto weapon = Arm("Weapon", expected.pattern, 0, expected.fields);
        for (int i = 0; i < expected.gears; ++i) weapon->ActiveDoubleShot(10);
        weapon->Fire();
        RunFor(0.5f);

        std::vector<float> angles, offsets;
        for (const auto& bullet : Bullets()) {
            angles.push_back(engine::SignedAngle(engine::kForward, bullet->Forward()));
            offsets.push_back(bullet->Position().x);
            // Removed so that the next case counts its own bullets only.
            bullet->Destroy();
        }
        EXPECT_THAT(angles, Pointwise(FloatNear(0.05f), expected.angles));
        EXPECT_THAT(offsets, Pointwise(FloatNear(1e-4f), expected.offsets));
    }
}

TEST_F(HeroPatternsTest, AStraightRowSharesItsDamageAndAConeGearAddsItsOwn) {
    const auto weapon = Arm("Weapon", "SPStraightShoot");
    weapon->ActiveDoubleShot(50);
    const auto cone = Object::Create("SPConeShoot", &weapon->GetObject())->AddComponent<SPConeShoot>();
    cone->SetDamagePercent(30);
    weapon->AddShootPattern(cone);

    // One draw for each bullet, in the order of firing. The gear raises 100 to 150, shared by two:
    // 75 * 1 and 75 * 0.96 = 72. The cone adds its 30 per cent without taking from the row.
    engine::ScriptedRandom draws{1, 0.96, 1};
    weapon->Fire();
    std::vector<double> damages;
    for (const auto& bullet : Bullets()) damages.push_back(bullet->GetDamage().ToDouble());
    EXPECT_THAT(damages, Pointwise(DoubleNear(1e-3), std::vector<double>{75, 72, 30}));
}

TEST_F(HeroPatternsTest, ACannonStopsItsBurstWhenItsTargetIsGone) {
    m_Row.spreadAmount = 4;
    const auto weapon = Arm("Weapon", "SPWeaponCannon");
    weapon->m_FireTarget = &PutTarget(-20, 0)->GetObject();
    weapon->Fire();
    int ends = 0;
    weapon->onShootDoneEvent.Add(weapon, [&] { ++ends; });
    RunFor(0.15f);
    // Two of the four bullets are out by now. Losing the target ends the burst, and the end must
    // still be reported, once.
    weapon->m_FireTarget = nullptr;
    RunFor(0.1f);

    EXPECT_EQ(ends, 1);
    ASSERT_THAT(Bullets(), SizeIs(2));
    // The first bullet has flown for 0.25 seconds at 30, towards the target on the left: -7.5.
    EXPECT_NEAR(Bullets()[0]->Position().x, -30 * 0.25f, 0.6f) << "at the cannon's speed, not the row's";
}

TEST_F(HeroPatternsTest, AShotWithoutABulletTemplateStillEnds) {
    m_Row.bulletPrefabName = "NoSuchBullet";
    for (const char* kind :
         {"SPStraightShoot", "SPDoubleShoot", "SPWeaponRifle", "SPWeaponCannon", "SPConeShoot", "SPWeapon_Uzi"}) {
        const auto weapon = Arm("Weapon", kind);
        // The cannon breaks off without a target, so it gets one here, and the missing template is
        // the only thing out of order.
        weapon->m_FireTarget = &m_Shooter->GetObject();
        int ends = 0;
        weapon->GetComponentInChildren<ShootPattern>()->onShotDoneCallback.Add(weapon, [&] { ++ends; });
        weapon->Fire();
        RunFor(0.2f);
        // Whoever waits for the callback would wait for ever if a shot without bullets did not
        // report its end.
        EXPECT_EQ(ends, 1) << kind;
    }
}

TEST_F(HeroPatternsTest, ABeamBurnsThroughALineAsFarAsTheFirstWall) {
    m_Row.bulletSpeed = m_Row.bulletMinSpeed = m_Row.bulletMaxSpeed = 0;
    const auto laser = Arm("Weapon", "SPLaserShoot", 0, R"("m_LayerMask": ["Wall"])");
    const auto near = PutTarget(0, 2), far = PutTarget(0, 7);
    const auto reachOfShot = [&] {
        engine::ScriptedRandom draws{1};
        laser->Fire();
        const float reach = Bullets().back()->GetComponentInChildren<engine::LineRenderer>()->Points().back().z;
        // Long enough for the beam to burn out and go back to the pool before the next shot.
        RunFor(6);
        return reach;
    };
    EXPECT_FLOAT_EQ(reachOfShot(), 8);
    ASSERT_THAT(near->hits, SizeIs(1));
    ASSERT_THAT(far->hits, SizeIs(1));
    // The second enemy in line takes 80 per cent. Comparing the sum leaves open which of them was
    // struck first.
    EXPECT_NEAR(near->hits[0] + far->hits[0], 100 + 80, 1e-3);

    PutWall(0, 5);
    // The beam ends at the wall's near face, half a unit before its centre at 5, so the enemy at 7
    // gets no second hit.
    EXPECT_NEAR(reachOfShot(), 4.5f, 0.05f);
    EXPECT_THAT(near->hits, SizeIs(2)) << "a beam from the pool burns again";
    EXPECT_THAT(far->hits, SizeIs(1));
}

}  // namespace
}  // namespace game
