/*
 * Hits and buffs victims that stand out of the hero's range and checks the damage, the damage type
 * shown, the evasions and how buffs begin, tick and end. Where a roll matters, a ScriptedRandom
 * fixes it for as long as it is in scope. Each victim records its hits as pairs of damage and
 * type.
 */
#include "config/StatConfig.h"
#include "core/StatType.h"
#include "engine/base/Random.h"
#include "match/combat/Buff.h"
#include "match/effects/Effect.h"
#include "support/HeroTest.h"

namespace game {
namespace {

using enum StatType;

class CreatureTest : public HeroTest {
protected:
    CreatureTest() { StartMatch(); }

    /// Out of the hero's range.
    Ref<Victim> PutFarVictim(BigNumber hp = 1000) { return PutVictim(40, 40, hp); }

    template <class Kind>
    static std::shared_ptr<Buff> MakeBuff(float value, float seconds) {
        // Each buff does 10 damage a tick, and its type is the one that Kind sets for itself.
        const auto buff = std::make_shared<Kind>();
        buff->Init(buff->buffType, value, seconds, false);
        buff->damageOverTime = 10;
        return buff;
    }
};

TEST_F(CreatureTest, TheAttackersStatsShapeAHit) {
    const struct {
        const char* name;
        StatList stats;
        LandType land;
        double damage;
        DamageType shown;
    } cases[] = {
        {"plain", {}, LandType::GROUND, 100, DamageType::NORMAL},
        {"the last element shows", {{FIRE, 5}, {POISON, 5}}, LandType::GROUND, 100, DamageType::POISON},
        {"ground", {{GROUND_DAMAGE, 30}, {AIR_DAMAGE, 70}}, LandType::GROUND, 130, DamageType::NORMAL},
        {"air", {{GROUND_DAMAGE, 30}, {AIR_DAMAGE, 70}}, LandType::FLYING, 170, DamageType::NORMAL},
        {"no chance", {{CRITICAL, 0.9f}, {CRITICAL_DAMAGE, 20}}, LandType::GROUND, 100, DamageType::NORMAL},
        {"critical", {{CRITICAL, 100}}, LandType::GROUND, 150, DamageType::CRITICAL},
        {"all",
         {{CRITICAL, 100}, {CRITICAL_DAMAGE, 20}, {GROUND_DAMAGE, 30}},
         LandType::GROUND,
         221,
         DamageType::CRITICAL},
        {"ice hides a critical", {{CRITICAL, 100}, {ICE, 5}}, LandType::GROUND, 150, DamageType::ICE},
    };
    for (const auto& hit : cases) {
        SCOPED_TRACE(hit.name);
        const auto victim = PutFarVictim();
        victim->m_LandType = hit.land;
        victim->OnHit(100, hit.stats, DamageType2::BULLET);
        EXPECT_NEAR(victim->GetHP().ToDouble(), 1000 - hit.damage, 1e-3);
        EXPECT_EQ(victim->hits.at(0).second, hit.shown);
    }
}

// The roll must be below the chance, so 30 against 30 hits while 30.5 against 30 evades. An evaded
// hit leaves no entry.
TEST_F(CreatureTest, EvadesWhenTheRollIsBelowItsChance) {
    const std::tuple<float, double, bool> cases[] = {
        {30, 29, true}, {30, 30, false}, {30.5f, 30, true}, {100, 99, true}};
    for (const auto& [chance, roll, evades] : cases) {
        const auto victim = PutFarVictim();
        victim->BonusEvade = chance;
        const engine::ScriptedRandom random{roll};
        victim->OnHit(100);
        EXPECT_EQ(victim->hits.empty(), evades) << chance << " against " << roll;
    }
}

// The victim adds up chances and hits: 100 and 10 make 110 out of 200, so a roll of 109 is
// critical, though the second hit alone has a chance of 10.
TEST_F(CreatureTest, PoolsTheCriticalChanceOverItsLife) {
    const auto victim = PutFarVictim();
    victim->OnHit(1, {{CRITICAL, 100}}, DamageType2::BULLET);
    const engine::ScriptedRandom random{109};
    victim->OnHit(1, {{CRITICAL, 10}}, DamageType2::BULLET);
    EXPECT_EQ(random.Draws().at(0).to, 200);
    EXPECT_EQ(victim->hits.at(1).second, DamageType::CRITICAL);
}

TEST_F(CreatureTest, BuffsTickAtOnceAndThenEachSecondAndASecondOneOnlyRenews) {
    const auto victim = PutFarVictim();
    const int slow = victim->ApplyBuff(MakeBuff<SlowBuff>(40, 1.5f));
    victim->ApplyBuff(MakeBuff<FireBuff>(0, 0.5f));
    Tick();
    EXPECT_THAT(victim->hits, testing::ElementsAre(std::pair(10, DamageType::ICE), std::pair(10, DamageType::FIRE)));

    // The slow renewed at 1.2 seconds ends at 2.7 and keeps its first strength of 40. It ticks at
    // 0, 1 and 2, which with the fire's one tick makes the four hits.
    RunFor(1.2f);
    EXPECT_EQ(victim->ApplyBuff(MakeBuff<SlowBuff>(90, 1.5f)), slow);
    RunFor(1.4f);
    EXPECT_EQ(victim->GetMovement().slowRate, 40);
    EXPECT_EQ(Object::FindComponent<EffectBind>()->Position().x, 40);

    RunFor(2);
    EXPECT_EQ(victim->hits.size(), 4);
    EXPECT_EQ(victim->GetMovement().slowRate, 0);
    EXPECT_FALSE(Object::FindComponent<EffectBind>());
}

// The poison's first tick takes all 10 health, so the slow must end before its own tick adds a
// second hit.
TEST_F(CreatureTest, ALethalTickEndsEveryBuff) {
    const auto victim = PutFarVictim(10);
    victim->ApplyBuff(MakeBuff<PoisonBuff>(5, 8));
    victim->ApplyBuff(MakeBuff<SlowBuff>(40, 3));
    Tick(2);
    EXPECT_TRUE(victim->IsDead());
    EXPECT_EQ(victim->hits.size(), 1);
    EXPECT_EQ(victim->GetMovement().slowRate, 0);
    EXPECT_FALSE(Object::FindComponent<EffectBind>());
}

// Two slows of 70 add up to 140, which would make the speed 4 x (1 - 1.4) = -1.6, so it is held at
// 0. The record is used through a pointer and must outlive the pack.
TEST_F(CreatureTest, SlowsInASharedRecordNeverReverseItAndEndWithTheirVictims) {
    struct Kin : Victim {
        void Share(Movement& record) { m_Movement = &record; }
    };
    Movement record{.moveSpeed = 4};
    const auto pack = Object::Create("Pack");
    for (int i = 0; i < 2; ++i) {
        const auto kin = Object::Create("Kin", pack.Get())->AddComponent<Kin>();
        kin->Share(record);
        kin->ApplyBuff(MakeBuff<SlowBuff>(70, 3));
    }
    EXPECT_EQ(record.GetMoveSpeed(), 0);
    pack->DestroyNow();
    EXPECT_EQ(record.GetMoveSpeed(), 4);
}

}  // namespace
}  // namespace game
