/*
 * Plays single enemies in a live match and checks what they do and when. A typical test spawns an
 * enemy, waits for a state, a shot or a child object to show, and compares the time that passed
 * with the expected one. Shots are gathered in `m_Shots` once `WatchShots` was called, so it has
 * to come before the fight that is to be recorded. Where a blow matters, the hero is healed first,
 * so that an earlier hit cannot pass for the one being tested. Tests that go through several
 * enemies switch each off before the next one comes.
 */
#include "core/IngameEntityManager.h"
#include "enemies/EnemyTest.h"
#include "enemies/framework/Boss.h"
#include "enemies/framework/EnemyAttackBehavior.h"
#include "engine/physics/Collider.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Each phase of an attack may run a tick over.
constexpr double kSlack = 0.07;

// Adds stopwatches to the fixture. They measure by the same clock that stamps the shots.
class EnemyTraceTest : public EnemyTest {
protected:
    /// Seconds until the condition holds.
    double TimeUntil(const std::function<bool()>& condition) {
        const double start = Time::Now();
        // Sixty seconds is the most that a wait may take. Running out marks the test as failed but
        // does not stop it, so the caller still gets the time that passed.
        EXPECT_TRUE(RunUntil(condition, 60));
        return Time::Now() - start;
    }

    // Waits for the object to show or, with false, to hide. Two calls in a row therefore give
    // first the delay and then how long it stayed visible.
    double TimeUntilShown(const Object& object, bool isShown = true) {
        return TimeUntil([&] { return object.IsActive() == isShown; });
    }
};

TEST_F(EnemyTraceTest, TheQuadTurretAlternatesItsPairsARechargeApart) {
    const auto turret = Spawn("Enemy28");
    WatchShots(*turret);
    // The clock starts as the attack state is entered, so the turn and the delay before the first
    // shot are part of what is measured.
    ASSERT_TRUE(RunUntilState(*turret, Enemy::EnemyAttackState));
    const double start = Time::Now();
    ASSERT_THAT(RunUntilShots(6), ElementsAre(0, 1, 2, 3, 0, 1));

    // Half a second comes before each volley. The first pair is due 0.5 after the attack began,
    // and the second a recharge plus another 0.5 after the first.
    constexpr double kTurnAndDelay = 0.3 + 0.2;
    EXPECT_NEAR(m_Shots[0].time - start, kTurnAndDelay, kSlack);
    // Compared exactly, since two shots of one pair start in the same tick and so carry the same
    // time.
    EXPECT_EQ(m_Shots[1].time, m_Shots[0].time);
    EXPECT_NEAR(m_Shots[2].time - m_Shots[0].time, AttacksOf(*turret)[2]->GetRechargeTime() + kTurnAndDelay, kSlack);
}

TEST_F(EnemyTraceTest, AQuadTurretThatDiesBeforeItsVolleyFiresNothing) {
    const auto turret = Spawn("Enemy28");
    WatchShots(*turret);
    ASSERT_TRUE(RunUntilState(*turret, Enemy::EnemyAttackState));
    // Just short of the 0.5 seconds that a volley needs, so death comes while the shot is already
    // under way. The second that follows is long enough for a shot that was not called off to
    // show.
    RunFor(0.45f);
    Kill(*turret);
    RunFor(1);
    EXPECT_THAT(m_Shots, IsEmpty());
}

TEST_F(EnemyTraceTest, SeveralAttacksAreFiredInTurn) {
    // The numbers are places in the list that `AttacksOf` gives. Most lists go one shot past a
    // full round to show that it starts over. Some rounds are not plain: "MiniBoss3" fires 0 once
    // and then repeats 1, 2, 3.
    const std::pair<const char*, std::vector<int>> cases[] = {{"MiniBoss16", {0, 1, 2, 0}},
                                                              {"MiniBoss1", {0, 1, 2, 0}},
                                                              {"Enemy4", {0, 1, 0, 1}},
                                                              {"Enemy36", {0, 1, 0, 1}},
                                                              {"MiniBoss7", {0, 1, 2, 0}},
                                                              {"MiniBoss8", {0, 1, 2, 0}},
                                                              {"MiniBoss15", {0, 1, 2, 0}},
                                                              {"MiniBoss18", {0, 1, 2, 0}},
                                                              {"MiniBoss13", {0, 2, 3, 1, 2, 3, 0}},
                                                              {"MiniBoss3", {0, 1, 2, 3, 1, 2, 3}},
                                                              {"MiniBoss17", {1, 1, 1, 0, 1, 1, 0}}};
    for (const auto& [name, order] : cases) {
        const auto enemy = Spawn(name);
        WatchShots(*enemy);
        EXPECT_EQ(RunUntilShots(std::ssize(order)), order) << name;
        // Taken out of the room, so that the next enemy fights alone.
        enemy->GetObject().SetActive(false);
    }
}

TEST_F(EnemyTraceTest, TheGiantTurretHoldsItsAimThroughItsFirstAttack) {
    const auto turret = Spawn("MiniBoss16");
    WatchShots(*turret);
    RunUntilShots(1);
    // The aim is noted at the first shot, and only then does the hero step aside. The time until
    // the turret has turned by more than 1 is how long it held still.
    const Vec3 aim = turret->Forward();
    PlaceHero({5, 0, 3});
    EXPECT_NEAR(TimeUntil([&] { return engine::Angle(turret->Forward(), aim) > 1; }), 1.68, kSlack);
}

TEST_F(EnemyTraceTest, TheHealerHealsThenAttacksTwice) {
    const auto healer = Spawn("Enemy17");
    std::string actions;
    while (actions.size() < 5) {
        // Both the wait for the move and the wait for its end are needed: together they step over
        // one whole action at a time. The assertion also ends the loop if the healer never moves
        // again.
        ASSERT_TRUE(RunUntilState(*healer, Enemy::EnemyMoveRandomState));
        TimeUntil([&] { return !healer->IsInState(Enemy::EnemyMoveRandomState); });
        // Whatever follows the move and is not healing counts as an attack, so five rounds must
        // read heal, attack, attack, heal, attack.
        actions += healer->IsInState(Enemy::EnemyHealingState) ? 'H' : 'A';
    }
    EXPECT_EQ(actions, "HAAHA");
}

TEST_F(EnemyTraceTest, ACastHealsThoseNearByOnceInItsSecondSecondAndEndsWithTheHealer) {
    const auto healer = Spawn("Enemy17");
    const Object& area = *healer->GetObject().Child("HealArea");
    ASSERT_TRUE(RunUntilState(*healer, Enemy::EnemyHealingState));
    // Both patients appear on the healer's own spot once the cast has begun, so they are inside
    // the area when it opens.
    const auto patient = Spawn("Enemy40", healer->Position()), scratched = Spawn("Enemy40", healer->Position());
    // One patient lacks 300 and the other 40. A single heal of 100 leaves the first lacking 200,
    // where a second heal would leave 100. The other must stop at its maximum rather than go 60
    // over.
    patient->SetHP(patient->GetMaxHP() - 300);
    scratched->SetHP(scratched->GetMaxHP() - 40);

    EXPECT_NEAR(TimeUntilShown(area), 1, kSlack);
    EXPECT_NEAR(TimeUntilShown(area, false), 1, kSlack);
    EXPECT_NEAR((patient->GetMaxHP() - patient->GetHP()).ToDouble(), 200, 0.01);
    EXPECT_EQ(scratched->GetHP(), scratched->GetMaxHP());

    // This waits for the next cast, to kill the healer in the middle of it. No tick runs between
    // the death and the check, so the area has to go out with the blow itself.
    TimeUntilShown(area);
    Kill(*healer);
    EXPECT_FALSE(area.IsActive());
}

TEST_F(EnemyTraceTest, AVanishedTeleporterCannotBeAimedAtOrHit) {
    // The first shrinks and grows for 7 ticks around its two waits; the second shrinks for 10.
    const std::pair<const char*, double> cases[] = {{"Enemy12", 0.1 + 0.5 + 0.1 + 0.5},
                                                    {"MiniBoss5", 0.15 + 0.6 + 0.8}};
    // The expected times add up to 1.2 seconds for the first and 1.55 for the second.
    for (const auto& [name, timeAway] : cases) {
        SCOPED_TRACE(name);
        const auto enemy = Spawn(name);
        const auto collider = enemy->GetComponent<Collider>();
        ASSERT_TRUE(RunUntilState(*enemy, Enemy::EnemyControlState));
        const Vec3 from = enemy->Position();

        // The condition is also a check: at each look, the collider and the search for the nearest
        // enemy must agree. An enemy that could be aimed at but not hit, or the other way round,
        // fails even if the total time is right.
        const double away = TimeUntil([&] {
            const bool isFound = !!IngameEntityManager::Instance()->GetNearestEnemy(engine::kZero, 30);
            EXPECT_EQ(collider->IsEnabled(), isFound);
            return isFound;
        });
        EXPECT_NEAR(away, timeAway, kSlack);
        // It has to come back somewhere else, at least 6 from where it stood when it began to
        // vanish.
        EXPECT_GE(engine::Distance(enemy->Position(), from), 6);
        // Left active, this enemy would be found by the search in the next case and hide that the
        // next one has vanished.
        enemy->GetObject().SetActive(false);
    }
}

TEST_F(EnemyTraceTest, TheTeleportingTwinsShareOneBar) {
    const auto first = Spawn("MiniBoss5").As<Boss>(), second = Spawn("MiniBoss5").As<Boss>();
    // One twin loses half of its health. Of two full shares that leaves 1.5 out of 2, so the bar
    // shown by the other twin must read 75.
    first->OnHit(first->GetMaxHP() / 2);
    EXPECT_NEAR(second->GetBossCurrentHpPercentage(), 75, 0.1);
}

TEST_F(EnemyTraceTest, TheBeamFollowsForASecondHoldsStillAndBurnsAlongItsLastAim) {
    const auto eye = Spawn("Enemy16");
    const Object &aim = *eye->GetObject().Descendant("Aim"), &beam = *eye->GetObject().Descendant("Burn");
    TimeUntilShown(aim);
    HealHero();
    // The spot is kept because the beam will burn there, wherever the hero goes later.
    const Vec3 stood = Hero().Position();
    // A little more than the second for which the aim follows, so the step aside comes when the
    // aim is already fixed.
    RunFor(1.1f);
    // Two units to the side, at a right angle to where the eye looks, which takes the hero clear
    // of the lane.
    PlaceHero(stood + engine::AngleAxis(90, engine::kUp) * eye->Forward() * 2.0f);

    EXPECT_NEAR(TimeUntilShown(beam), 0.3, kSlack);
    // A full second of burning must miss him at his new place. Once he steps back to the old one
    // it must hurt, within the 0.8 seconds left of the beam's 1.8.
    RunFor(1);
    EXPECT_FALSE(IsHeroHurt());
    PlaceHero(stood);
    EXPECT_NEAR(TimeUntilShown(beam, false), 0.8, kSlack);
    EXPECT_TRUE(IsHeroHurt());
    EXPECT_FALSE(aim.IsActive());
}

TEST_F(EnemyTraceTest, TheMortarMarksWhereItsShellWillLand) {
    const auto mortar = Spawn("Enemy8");
    const Object& mark = *mortar->GetObject().Child("Warning");
    TimeUntilShown(mark);
    HealHero();
    // The hero does not move in this test, so the mark has to lie at his feet, and the shell that
    // follows has to hit him there.
    EXPECT_LT(engine::Distance(mark.Position(), Hero().Position()), 0.1f);
    TimeUntilShown(mark, false);
    EXPECT_TRUE(RunUntil(IsHeroHurt, 2));
}

TEST_F(EnemyTraceTest, ChargersShowTheirLaneAndRushToWhereTheHeroStood) {
    for (const char* name : {"Enemy6", "Enemy39"}) {
        SCOPED_TRACE(name);
        // Needed in each round, since the one before left the hero at the far corner.
        PlaceHero(engine::kZero);
        const auto charger = Spawn(name);
        const Object& lane = *charger->GetObject().Child("Warning");
        TimeUntilShown(lane);
        // He leaves as soon as the lane shows. The charger must still end within 0.11 of the
        // middle, where he stood, and not turn after him.
        PlaceHero({5, 0, -5});
        // The warning has to last at least half a second, less the slack, which makes 0.43.
        EXPECT_GE(TimeUntilShown(lane, false), 0.5 - kSlack);
        EXPECT_TRUE(RunUntil([&] { return engine::Length(charger->Position()) <= 0.11f; }, 0.8f));
        charger->GetObject().SetActive(false);
    }
}

TEST_F(EnemyTraceTest, TheSnowmanHurtsWithItsBodyAsItChargesAndFiresNothing) {
    PlaceHero(engine::kZero);
    const auto snowman = Spawn("Enemy39");
    WatchShots(*snowman);
    TimeUntilShown(*snowman->GetObject().Child("Warning"));
    // The hero stays in the lane. Healing him here makes sure that the blow found next came after
    // the warning showed.
    HealHero();
    EXPECT_TRUE(RunUntil(IsHeroHurt, 1.5f));
    EXPECT_TRUE(snowman->IsInState(Enemy::EnemyAttackState));
    // Two recharges give the attack time to come round again, and it still may not report a shot.
    RunFor(AttacksOf(*snowman)[0]->GetRechargeTime() * 2);
    EXPECT_THAT(m_Shots, IsEmpty());
}

TEST_F(EnemyTraceTest, TheNestSpiderHurtsByTouchAlone) {
    // Near, but out of touch.
    PlaceHero({0, 0, 1});
    // The spider comes out at its default place, two units from the hero. Ten seconds at that
    // distance must leave him unhurt, and standing on it must hurt him within one.
    const auto spider = Spawn("EnemyW1_Spider");
    RunFor(10);
    EXPECT_FALSE(IsHeroHurt());
    const auto attacks = AttacksOf(*spider);
    ASSERT_THAT(attacks, SizeIs(1));
    // Its one attack has no pattern, so it has nothing to fire.
    EXPECT_FALSE(attacks[0]->Pattern());
    PlaceHero(spider->Position());
    EXPECT_TRUE(RunUntil(IsHeroHurt, 1));
}

TEST_F(EnemyTraceTest, TheTwinsThrowTheirGumAsTwoRingsAtOnceWheneverTheyDrawItAndFightOn) {
    const auto twin = Spawn("MiniBoss5");
    WatchShots(*twin);
    const auto attacks = AttacksOf(*twin);
    // The gum is found by its type, and its place in the list then serves as the number that its
    // shots carry.
    const auto gum =
        std::ranges::find_if(attacks, [](const auto& attack) { return !!attack.template As<EAB_SpiderFire>(); });
    // Without this stop, a missing gum would give an index one past the last attack and the waits
    // below would run out their time.
    ASSERT_NE(gum, attacks.end());
    const int index = static_cast<int>(gum - attacks.begin());
    const auto shotsOf = [&](int attack) { return std::ranges::count(m_Shots, attack, &Shot::attack); };
    const auto untilGum = [&](int rings) {
        return RunUntil(
            [&] {
                // Healed at each look, because the wait may last up to 300 seconds of fighting.
                HealHero();
                return shotsOf(index) >= rings;
            },
            300);
    };
    ASSERT_TRUE(untilGum(2));
    // The wait ends at two or more rings, so exactly two shows that they came as one pair. The
    // equal times below show that it was in the same tick.
    ASSERT_EQ(shotsOf(index), 2);
    const auto first = std::ranges::find(m_Shots, index, &Shot::attack);
    EXPECT_EQ(first->time, std::next(first)->time);
    // Spent for this life, the gum does not hold up the others, and comes again when it is drawn again.
    const auto before = std::ssize(m_Shots);
    // Four rings in total means a second pair. More than two new shots since the first pair then
    // proves that another attack fired in between.
    ASSERT_TRUE(untilGum(4));
    EXPECT_GT(std::ssize(m_Shots) - before, 2);
    EXPECT_FALSE(gum->Get()->IsReadyToAttack());
}

TEST_F(EnemyTraceTest, TheHoundSprintsToThreeTimesItsPace) {
    PlaceHero({0, 0, -9});
    const auto hound = Spawn("Enemy32", {0, 0, 0});
    const Movement& movement = hound->GetMovement();
    // Held back, so that it does not reach the hero first.
    TimeUntil([&] {
        // The hero is nine units away, and the sprint needs time to build up. Setting the hound
        // back to the middle while it chases keeps that distance open.
        if (hound->IsInState(Enemy::EnemyChaseState)) hound->SetPosition(engine::kZero);
        return movement.moveSpeed >= 3 * movement.maxSpeed;
    });
    // One tick after reaching three times its pace it must be back to its normal speed, so the
    // sprint ends at its peak.
    Tick();
    EXPECT_EQ(movement.moveSpeed, movement.maxSpeed);
}

TEST_F(EnemyTraceTest, TheGoblinStrikesOnItsBeatAndWalksBackToItsPost) {
    const auto goblin = Take("EnemyGoblinTank1", {0, 0, 6});
    // `Take` leaves the goblin asleep, so the test activates it itself, in the form that takes a
    // time.
    goblin->BattleCry(0.1f);
    const Vec3 post = goblin->Position();
    WatchShots(*goblin);
    ASSERT_TRUE(RunUntilState(*goblin, Enemy::EnemyAttackState));
    const double start = Time::Now(), beat = AttacksOf(*goblin)[0]->GetRechargeTime();
    ASSERT_THAT(RunUntilShots(4), SizeIs(4));
    // Shots come two to a beat: the second is due one recharge after the attack began and the
    // fourth after two. Measuring both from the start shows that the beat does not drift.
    EXPECT_NEAR(m_Shots[1].time - start, beat, kSlack);
    EXPECT_NEAR(m_Shots[3].time - start, 2 * beat, kSlack);

    PlaceHero({-6, 0, -9});
    ASSERT_TRUE(RunUntilState(*goblin, Enemy::EnemyChaseState));
    // Set down about five units from its post, with the hero far off, the goblin has a real way to
    // walk before it may idle again.
    goblin->SetPosition({4, 0, 3});
    ASSERT_TRUE(RunUntilState(*goblin, Enemy::EnemyIdleState));
    EXPECT_LT(engine::Distance(goblin->Position(), post), 0.2f);
}

TEST_F(EnemyTraceTest, TheMammothAttacksOnlyOnceItIsHurt) {
    const auto mammoth = Spawn("Enemy10");
    WatchShots(*mammoth);
    // Ten quiet seconds show that the sight of the hero is not enough. A hit for a single point
    // then has to rouse it.
    RunFor(10);
    EXPECT_THAT(m_Shots, IsEmpty());
    mammoth->OnHit(1);
    EXPECT_THAT(RunUntilShots(1), SizeIs(1));
}

TEST_F(EnemyTraceTest, AGuardKeepsToItsPostUntilItSeesTheHero) {
    // Nearly 19 units lie between hero and guard here. With the hero in the middle it is a little
    // over 10, which is near enough to be seen.
    PlaceHero({0, 0, -9.3f});
    const auto guard = Spawn("Enemy1", {5, 0, 9});
    const Vec3 post = guard->Position();
    // A guard may stroll about, so only more than 3.1 from the post counts as leaving it.
    const auto hasLeft = [&] { return engine::Distance(guard->Position(), post) > 3.1f; };
    EXPECT_FALSE(RunUntil(hasLeft, 10));
    PlaceHero(engine::kZero);
    EXPECT_TRUE(RunUntil(hasLeft, 3));
}

TEST_F(EnemyTraceTest, AShrunkenJellyfishOnlyDrifts) {
    const auto jellyfish = Spawn("Enemy27");
    // The scale alone makes it a shrunken one. It may not chase in 15 seconds, and has to keep its
    // height of 1.5.
    jellyfish->GetObject().SetLocalScale(0.7f);
    EXPECT_FALSE(RunUntil([&] { return jellyfish->IsInState(Enemy::EnemyChaseState); }, 15));
    EXPECT_FLOAT_EQ(jellyfish->Position().y, 1.5f);
}

// The parameters are the enemy that splits and the template that its copies are taken from.
class SplitterTest : public EnemyTest, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(SplitterTest, TheRoomIsClearedOnlyWhenBothCopiesAreDead) {
    const auto [name, copyName] = GetParam();
    Kill(*Spawn(name));
    const auto copies = LiveEnemies();
    ASSERT_THAT(copies, SizeIs(2));
    // Read now, because the same copy is spawned again below as a whole enemy and its health then
    // changes.
    const BigNumber copyHealth = copies[0]->GetMaxHP();
    for (const auto& copy : copies) {
        // On the second pass one copy is already dead, and the room still may not count as
        // cleared. The wait gives a premature clearing time to show.
        RunFor(0.5f);
        EXPECT_FALSE(IsRoomCleared());
        EXPECT_FLOAT_EQ(copy->GetObject().LocalScale().x, 0.8f);
        Kill(*copy);
    }
    EXPECT_THAT(LiveEnemies(), IsEmpty());
    EXPECT_TRUE(IsRoomCleared());

    // The dead go back to their pool after about five seconds, so the next spawn can hand out one
    // of these two copies.
    RunFor(5.2f);
    const auto whole = Spawn(copyName);
    EXPECT_THAT(copies, testing::Contains(whole));
    // A reused copy must have lost what the split gave it: its size goes from 0.8 back to 1, and
    // its health is twice that of a half.
    EXPECT_EQ(whole->GetObject().LocalScale().x, 1);
    EXPECT_NEAR((whole->GetMaxHP() / copyHealth).ToDouble(), 2, 0.001);
}

INSTANTIATE_TEST_SUITE_P(Shipped, SplitterTest,
                         testing::Values(std::pair("Enemy7", "Enemy7_DarkTreant"), std::pair("Enemy9", "Enemy9_Pet2")),
                         [](const auto& test) { return test.param.first; });

TEST_F(EnemyTraceTest, TheSnowmanClearsTheRoomBeforeItsSnowballComes) {
    Kill(*Spawn("Enemy39"));
    // Checked while the snowball is still alive, so the ball itself does not keep the room from
    // being cleared.
    EXPECT_TRUE(IsRoomCleared());
    ASSERT_THAT(LiveEnemies(), SizeIs(1));
    EXPECT_THAT(LiveEnemies()[0]->GetObject().Name(), testing::StartsWith("Enemy38_SnowBall"));
}

}  // namespace
}  // namespace game
