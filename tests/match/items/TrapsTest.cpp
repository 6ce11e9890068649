/*
 * Puts a trap at the origin, moves the hero onto it and away, and tells harm by a fall of his
 * health and shield together. The constructor prepares the room and the hero, so a test only
 * places a trap and calls IsHurtAt. Time runs on from call to call, which is how fuses and rests
 * are measured.
 */
#include "match/items/Traps.h"

#include "support/HeroTest.h"

namespace game {
namespace {

class TrapsTest : public HeroTest {
protected:
    static constexpr Vec3 kAway{0, 0, -5};

    TrapsTest() {
        StartInRoom();
        // Without a target the hero does not fire, so the hits that victims record come from the
        // trap.
        Hero().PauseDetect(true, 1000);
        RunFor(3);
    }

    static Ref<Object> Put(const std::string& name) {
        return engine::Instantiate(engine::Templates::Load("Traps/" + name), engine::kZero, engine::kNoRotation);
    }

    /// Whether he is hurt while he stands there for that long.
    bool IsHurtAt(Vec3 position, float seconds) {
        // The shield takes hits first, so health alone would miss them.
        const auto health = [] { return Hero().GetHP() + Hero().GetShieldPoint(); };
        const BigNumber before = health();
        Hero().SetImmunityTime(0);
        Hero().SetPosition(position);
        RunFor(seconds);
        return health() < before;
    }
};

TEST_F(TrapsTest, ABarrelHitsEveryoneInRangeOnceAfterItsFuseAndIsThenSpent) {
    Put("Barrel");
    const auto frail = PutVictim(1, 0, 1), near = PutVictim(0, 2.9f), far = PutVictim(0, 3.1f);
    EXPECT_FALSE(IsHurtAt(kAway, 4));
    // The fuse starts when he comes near: nothing after 2.9 seconds, the blast by 3.2. Victims at
    // 2.9 and 3.1 enclose its radius.
    EXPECT_FALSE(IsHurtAt({-1, 0, 0}, 2.9f));
    EXPECT_TRUE(near->hits.empty());
    EXPECT_TRUE(IsHurtAt({-1, 0, 0}, 0.3f));
    EXPECT_FALSE(IsHurtAt(kAway, 3));
    EXPECT_FALSE(IsHurtAt({-1, 0, 0}, 4));
    EXPECT_EQ(frail->hits.size(), 1u);
    EXPECT_EQ(near->hits.size(), 1u);
    EXPECT_TRUE(far->hits.empty());
}

TEST_F(TrapsTest, SpikesHurtOnlyTheHeroOnEnteringAndAtMostOnceASecond) {
    Put("Spikes");
    const auto enemy = PutVictim(0.9f, 0);
    EXPECT_TRUE(IsHurtAt(engine::kZero, 0.2f));
    EXPECT_FALSE(IsHurtAt(kAway, 0.2f));
    // Back within the second he goes unhurt, and staying longer is no new entry.
    EXPECT_FALSE(IsHurtAt(engine::kZero, 2));
    EXPECT_FALSE(IsHurtAt(kAway, 0.2f));
    EXPECT_TRUE(IsHurtAt(engine::kZero, 0.2f));
    EXPECT_TRUE(enemy->hits.empty());
}

TEST_F(TrapsTest, ASawGoesLeftFirstAndHurtsWhenItArrives) {
    Put("Saw");
    EXPECT_FALSE(IsHurtAt({2, 0, 0}, 2));
    EXPECT_TRUE(IsHurtAt({2, 0, 0}, 1));
}

TEST_F(TrapsTest, HarmlessOnesOnlyNoticeTheHero) {
    Put("SpringSpikes");
    const auto volume = Put("TriggerVolume")->GetComponent<TriggerVolume>();
    EXPECT_FALSE(IsHurtAt(engine::kZero, 1));
    EXPECT_TRUE(volume->Triggered);
    IsHurtAt(kAway, 0.1f);
    EXPECT_FALSE(volume->Triggered);
}

TEST_F(TrapsTest, ATeleporterRestsForTenSecondsAfterEachJump) {
    Put("Teleporters");
    const auto arrival = [&](float wait) {
        IsHurtAt(kAway, wait);
        IsHurtAt(engine::kZero, 0.3f);
        return Hero().Position().z;
    };
    EXPECT_NEAR(arrival(10), 6, 0.1);
    // Too early, and this failed try must not restart the rest: one more second is enough.
    EXPECT_NEAR(arrival(9), 0, 0.1);
    EXPECT_NEAR(arrival(1), 6, 0.1);
}

}  // namespace
}  // namespace game
