/*
 * Shoots one bullet at rows of dummies or between two walls and checks how its damage is shared
 * out, how often it bounces and what a hit leaves behind. Shoot fires at once, but the bullet does
 * not move until the world ticks, so a test can still add stats to it before the first hit.
 */
#include "core/StatType.h"
#include "match/bullets/Bullet.h"

#include "core/IngameEntityManager.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "match/effects/Effect.h"
#include "support/RangeTest.h"

namespace game {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

class BulletTest : public RangeTest {
protected:
    /// 100 damage, from the origin at 20 units a second.
    static Ref<Bullet> Shoot(Vec3 direction = engine::kForward) {
        const Ref<Bullet> bullet = Bullet::Spawn("Bullet_Pulse", {0, kLevel, 0});
        bullet->InitBullet(100, IngameType::ENEMY);
        bullet->SetDamage(100);
        bullet->InitSpeed(20, 20, 20, 0);
        bullet->SetEndEffectName("Impact_Pulse");
        bullet->FireToward(direction);
        return bullet;
    }
};

// Each share is a percentage of what the bullet carries at that moment. Piercing 50 takes 100 to
// 50, 25 and 12.5, and ends after three; piercing 5 would give 5 but is held at 10, a tenth of the
// first damage. A pierce and then a ricochet of 40 give 100 x 0.5 x 0.4 = 20, and a splash of 30
// after a pierce gives 15.
TEST_F(BulletTest, PiercingRicochetAndSplashShareOutTheDamage) {
    struct Target {
        float x, z;
        std::vector<double> hits;
    };
    const struct {
        const char* what;
        float piercing, ricochet, splash;
        std::vector<Target> targets;
    } cases[] = {
        {"a plain shot stops", 0, 0, 0, {{0, 2, {100}}, {0, 4, {}}}},
        {"three pierces", 50, 0, 0, {{0, 2, {100}}, {0, 4, {50}}, {0, 6, {25}}, {0, 8, {12.5}}, {0, 10, {}}}},
        {"never under a tenth", 5, 0, 0, {{0, 2, {100}}, {0, 4, {10}}, {0, 6, {10}}, {0, 8, {10}}}},
        {"one ricochet, to the nearest", 0, 40, 0, {{0, 3, {100}}, {4, 3, {40}}, {-5, 3, {}}, {4, 6, {}}}},
        {"no ricochet beyond 7", 0, 40, 0, {{0, 3, {100}}, {0, 10, {}}}},
        {"pierce, then ricochet", 50, 40, 0, {{0, 3, {100}}, {4, 3, {20}}, {0, 9, {}}}},
        {"splash hits the struck one again", 0, 0, 30, {{0, 3, {100, 30}}, {1.4f, 3, {30}}, {-2.5f, 3, {}}}},
        {"splash of what the pierce left", 50, 0, 30, {{0, 3, {100, 15}}}},
    };
    for (const auto& [what, piercing, ricochet, splash, targets] : cases) {
        std::vector<Ref<Dummy>> dummies;
        for (const Target& target : targets) dummies.push_back(PutTarget(target.x, target.z));
        const auto bullet = Shoot();
        bullet->AddStatConfig(StatType::PIERCING, piercing);
        bullet->AddStatConfig(StatType::RICOCHET_SHOT, ricochet);
        bullet->SetExplosive(splash);
        ASSERT_TRUE(RunUntil([&] { return !bullet->IsActive(); }, 6)) << what;

        for (size_t i = 0; i < targets.size(); ++i) {
            EXPECT_THAT(dummies[i]->hits, Pointwise(DoubleNear(1e-3), targets[i].hits)) << what << ", target " << i;
            // The next case would find these dummies as targets too, so they go first.
            dummies[i]->UnregisterInScene();
            dummies[i]->GetObject().DestroyNow();
        }
    }
}

// A wall across x mirrors the heading, so 60 degrees becomes 360 - 60 = 300 and then 60 again.
// With no bounces left the bullet ends at the wall.
TEST_F(BulletTest, ItBouncesOffWallsAsOftenAsItMay) {
    PutWall(3, 0, 90);
    PutWall(-3, 0, 90);
    const struct {
        int bounces;
        std::vector<double> headings;
    } cases[] = {{0, {60}}, {1, {60, 300}}, {2, {60, 300, 60}}};
    for (const auto& [bounces, expected] : cases) {
        const auto bullet = Shoot(engine::Euler(0, 60, 0) * engine::kForward);
        bullet->SetBounceWallTime(bounces);
        std::vector<double> headings;
        for (; bullet->IsActive(); Tick()) {
            // Rounded, so that float noise does not count as a new heading.
            const double heading = std::round(engine::Yaw(bullet->Forward()));
            if (headings.empty() || heading != headings.back()) headings.push_back(heading);
        }
        EXPECT_EQ(headings, expected);
        EXPECT_LT(std::abs(bullet->Position().x), 3) << "it ends at a wall";
    }
}

TEST_F(BulletTest, AHitShowsAndSoundsAndTheBulletLeavesTheRegistry) {
    const auto sounds = SoundManager::Instance()->GetObject().Child("Effects")->GetComponent<engine::AudioSource>();
    const int played = sounds->OneShotCount();
    const auto target = PutTarget(0, 3);
    // Only the id is kept, as the lookup below must fail once the bullet is gone.
    const int id = Shoot()->ID();
    ASSERT_TRUE(RunUntil([&] { return !target->hits.empty(); }));

    EXPECT_EQ(sounds->OneShotCount(), played + 1);
    EXPECT_TRUE(Object::FindComponent<Effect>());
    EXPECT_FALSE(IngameEntityManager::Instance()->GetEntityFromID(id));
}

}  // namespace
}  // namespace game
