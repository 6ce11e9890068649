/*
 * Plays small scenes in one fixed room to check triggers, solid bodies, rays, particles, the
 * navigation mesh and its agents. Objects are made from JSON, and each carries a log that collects
 * what physics reports to it, which the tests empty between steps. Changes to positions, radii or
 * activity show up in the logs after the next tick. Many expected numbers follow from the room's
 * measures, so moving a wall changes them too.
 */
#include "engine/physics/Physics.h"

#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes down contacts in the order in which they are reported: "+" for entering, "-" for leaving
// and "*" for a particle's hit, each with the other object's name. The hook onEnter lets a test
// act in the middle of a round of reports.
struct ContactLog : Component {
    void WhenTriggerEntered(Collider& other) override {
        lines.push_back("+" + other.GetObject().Name());
        if (onEnter) onEnter(other);
    }
    void WhenTriggerStayed(Collider&) override { ++stays; }
    void WhenTriggerLeft(Collider& other) override { lines.push_back("-" + other.GetObject().Name()); }
    void WhenCollided(const Collision& collision) override { point = collision.point; }

    void WhenParticleHit(Object& other) override { lines.push_back("*" + other.Name()); }

    // Hands over the lines and leaves none behind, so each check sees only what is new.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
    int stays = 0;
    Vec3 point;
    std::function<void(Collider&)> onEnter;
};

/// A floor with a block in its middle, a thin wall at x = 6, and beyond that an island.
class SmallRoomTest : public WorldTest {
protected:
    SmallRoomTest() { BuildRoom(); }

    // Apart from the constructor because tests also call it after destroying the room or replacing
    // the world. The floor's top is at y = 0, the block covers x from -2 to 2 and z from -1 to 1,
    // and the fence's near face is at x = 6 - 0.15 = 5.85.
    void BuildRoom() {
        m_Room = Make(R"({ "components": { "NavMesh": {} }, "children": {
            "Floor": { "layer": "Ground", "position": [0, -0.5, 0], "box": { "size": [20, 1, 20] } },
            "Block": { "layer": "Wall", "position": [0, 1, 0], "box": { "size": [4, 2, 2] } },
            "Fence": { "layer": "Wall", "position": [6, 1, 0], "box": { "size": [0.3, 2, 20] } } } })");
    }

    // Adds the log to whatever the JSON describes, so LogOf needs no check for objects made here.
    Ref<Object> Put(const std::string& name, Vec3 position, const std::string& json) {
        const Ref<Object> object = Make(json);
        object->SetName(name);
        object->SetPosition(position);
        object->AddComponent<ContactLog>();
        return object;
    }
    Ref<Object> Shot(Vec3 at) {
        return Put("Shot", at, R"({ "layer": "HeroShot", "sphere": { "trigger": true, "radius": 0.05 } })");
    }
    Ref<Object> Foe(Vec3 at) {
        return Put("Foe", at, R"({ "layer": "Enemy", "capsule": { "trigger": true, "radius": 0.15 } })");
    }
    Ref<RigidBody> Loot(Vec3 at) {
        return Put("Loot", at, R"({ "layer": "Item", "sphere": { "radius": 0.25 }, "body": { "gravity": true } })")
            ->GetComponent<RigidBody>();
    }
    // The acceleration is so high that the agent is at full speed almost at once; a test about
    // slow starts lowers it.
    Ref<NavAgent> Walker(Vec3 at) {
        return Put("Walker", at, R"({ "agent": { "speed": 5, "acceleration": 1000, "angularSpeed": 500 } })")
            ->GetComponent<NavAgent>();
    }
    // The object must come from Put, since a missing log is not checked for.
    static ContactLog& LogOf(Ref<Object> object) { return *object->GetComponent<ContactLog>(); }

    Ref<Object> m_Room;
};

TEST_F(SmallRoomTest, TriggersReportBothSidesAndStartOverWhenReused) {
    const Ref<Object> foe = Foe({-5, 1, 5});
    const Ref<Object> shot = Shot({-5, 1, 5});
    Tick(3);
    EXPECT_THAT(LogOf(shot).Take(), ElementsAre("+Foe"));
    EXPECT_THAT(LogOf(foe).Take(), ElementsAre("+Shot"));
    // The first of the three ticks reports entering, the other two staying.
    EXPECT_EQ(LogOf(shot).stays, 2);

    // Switching off and on between ticks forgets the contact: entering is reported again, with no
    // leaving before it.
    shot->SetActive(false);
    shot->SetActive(true);
    Tick();
    EXPECT_THAT(LogOf(shot).Take(), ElementsAre("+Foe"));

    // The block's face is at z = 1, so the small sphere now overlaps it. New contacts are reported
    // before ended ones.
    shot->SetPosition({0, 1, 0.98f});
    Tick();
    EXPECT_THAT(LogOf(shot).Take(), ElementsAre("+Block", "-Foe"));

    // One unit from the foe the radii 0.05 and 0.15 do not meet; with a radius of 1 they do,
    // without the shot moving.
    shot->SetPosition({-5, 1.2f, 4});
    Tick();
    shot->GetComponent<SphereCollider>()->SetRadius(1);
    Tick();
    EXPECT_THAT(LogOf(shot).Take(), ElementsAre("-Block", "+Foe"));
}

TEST_F(SmallRoomTest, APairIsSkippedOnceOneOfItWasSwitchedOffInTheSameRound) {
    const Ref<Object> shot = Shot({-5, 1, 5});
    const Ref<Object> first = Foe({-5, 1, 5});
    const Ref<Object> second = Foe({-5, 1, 5});
    // Destroys the shot inside its first report. The foe of that pair still hears of it, but the
    // second pair, found in the same round, is dropped.
    LogOf(shot).onEnter = [&](Collider&) { shot->DestroyNow(); };
    Tick(2);
    EXPECT_THAT(LogOf(first).Take(), ElementsAre("+Shot"));
    EXPECT_THAT(LogOf(second).Take(), IsEmpty());
}

TEST_F(SmallRoomTest, ABodyHearsTheCollidersBelowIt) {
    // The collider sits on a child, and its contacts go to the object that has the body.
    const Ref<Object> hero = Put("Hero", {-5, 1, 5}, R"({ "body": {}, "children": {
        "Volume": { "layer": "HeroBody", "sphere": { "trigger": true } } } })");
    Foe({-5, 1, 5});
    Tick();
    EXPECT_THAT(LogOf(hero).Take(), ElementsAre("+Foe"));
}

TEST_F(SmallRoomTest, AFastShotSkipsNeitherAThinWallNorAThinEnemy) {
    Foe({4, 1, 5});
    // Shifting the start by 0.05 makes the steps land at different places around the thin targets,
    // so a check of end positions alone would miss some of them.
    for (float start = 2; start < 2.5f; start += 0.05f) {
        const Ref<Object> shot = Shot({start, 1, 5});
        for (int i = 0; i < 12; ++i) {
            Tick();
            shot->SetPosition(shot->Position() + kRight * (30 * Time::kTick));
        }
        EXPECT_THAT(LogOf(shot).Take(), ElementsAre("+Foe", "-Foe", "+Fence", "-Fence")) << start;
    }
}

TEST_F(SmallRoomTest, ADrivenBodySlidesAlongAWallAndNeverPassesIt) {
    const Ref<Object> hero = Put("Hero", {4, 0, -8}, R"({ "layer": "Hero", "body": { "freeze": "y" },
        "capsule": { "center": [0, 1, 0], "friction": 0 } })");
    for (int i = 0; i < 120; ++i) {
        // Set anew each tick, pressing into the fence at 12 and along it at 6. The turning must
        // not help the capsule through either.
        hero->GetComponent<RigidBody>()->SetVelocity({12, 0, 6});
        hero->Rotate({0, 5, 0});
        Tick();
        ASSERT_LT(hero->Position().x, 5.6f);
    }
    // Half a unit before the fence's face at 5.85.
    EXPECT_NEAR(hero->Position().x, 5.35f, 0.05f);
    // Two seconds at speed 6 from z = -8 give 4, so pressing against the fence costs no speed
    // along it.
    EXPECT_NEAR(hero->Position().z, 4, 0.3f);
    EXPECT_EQ(hero->Position().y, 0);
    EXPECT_NEAR(LogOf(hero).point.x, 5.85f, 0.2f);
}

TEST_F(SmallRoomTest, ThrownLootComesToAnExactRestEvenWhilePressedDown) {
    const Ref<RigidBody> loot = Loot({-5, 1, 5});
    loot->AddImpulse({1, 4, 0});
    for (int i = 0; i < 150; ++i) {
        // A steady push towards the floor must not keep the body from coming to rest.
        loot->AddForce(Physics::kGravity);
        Tick();
        // Still under way here, so it must not be taken for resting too early.
        if (i < 20) {
            ASSERT_NE(loot->Velocity(), kZero);
        }
    }
    EXPECT_EQ(loot->Velocity(), kZero);
    // The sphere's radius above the floor's top.
    EXPECT_NEAR(loot->Position().y, 0.25f, 0.02f);
    EXPECT_GT(loot->Position().x, -4.7f);
}

TEST_F(SmallRoomTest, ABodyPutToSleepInTheAirFallsOnceItIsMoved) {
    const Ref<RigidBody> loot = Loot({-5, 3, 5});
    // Asleep, it hangs at height 3 in spite of gravity until Teleport wakes it.
    loot->Sleep();
    RunFor(1);
    EXPECT_EQ(loot->Position().y, 3);
    loot->Teleport({-5, 3, 0});
    RunFor(2);
    EXPECT_NEAR(loot->Position().y, 0.25f, 0.02f);
}

TEST_F(SmallRoomTest, RaysHitTriggersInOrderAndSkipWhatTheyStartIn) {
    const Ref<Object> foe = Foe({4, 1, 0});
    // Starts inside the block, which is therefore not among the hits. The direction has length 2,
    // yet the hit points are in world units.
    const auto hits = Physics::RaycastAll({{0, 1, 0}, {2, 0, 0}});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(&hits[0].collider->GetObject(), foe);
    EXPECT_NEAR(hits[1].point.x, 5.85f, 1e-4);
    EXPECT_EQ(hits[1].normal, -kRight);

    // Three units end at x = 3, short of the foe at 4.
    EXPECT_FALSE(Physics::Raycast({{0, 1, 0}, kRight}, 3));
    // The mask leaves out the foe, so the first hit is the fence.
    EXPECT_EQ(Physics::Raycast({{0, 1, 0}, kRight}, 9, Layers::Mask({"Wall"}))->collider, hits[1].collider);
    foe->SetPosition({4, 1, 3});
    EXPECT_FALSE(Physics::Linecast({0, 1, 0}, {5, 1, 0}));
}

TEST_F(SmallRoomTest, EachParticleReportsTheFirstThingThatItHitsOnce) {
    Foe({-5, 1, 3});
    const Ref<Object> breath = Put("Breath", {0, 1, -4}, R"({ "particles": {
        "burst": 3, "life": 2, "direction": [0, 0, 1], "speed": 8, "spread": 0, "collides": ["Wall", "Enemy"] } })");
    // From z = -4 at speed 8 the block's face at -1 is reached well within the life of 2 seconds.
    // Each of the three particles reports it once, and the foe stands off their path.
    RunFor(2);
    EXPECT_THAT(LogOf(breath).Take(), ElementsAre("*Block", "*Block", "*Block"));
}

TEST_F(SmallRoomTest, TheMeshKnowsWallsIslandsAndTheGroundBelowAFlyer) {
    // The mesh ends some way before the block's face at z = -1, leaving room for an agent's width.
    EXPECT_NEAR(NavMesh::Raycast({0, 0, -5}, {0, 0, 5})->z, -1.5f, 0.3f);
    EXPECT_FALSE(NavMesh::Raycast({-5, 2, -5}, {-5, 2, 5}));
    EXPECT_TRUE(NavMesh::HasPath({0, 0, -5}, {0, 0, 5}));
    EXPECT_FALSE(NavMesh::HasPath({0, 0, -5}, {8, 0, 0}));
    // The ground is 2.5 below with a reach of only 1, so the reach does not limit the height.
    EXPECT_LT(Distance(*NavMesh::Nearest({-5, 2.5f, 3}, 1), {-5, 0, 3}), 0.06f);
}

TEST_F(SmallRoomTest, KeptSpotsAnswerAsAFreshLookupAndFollowANewMesh) {
    const Vec3 start{0, 0, -5};
    const std::pair<Vec3, bool> ends[] = {
        {{0, 0, 5}, true},    // behind the block
        {{-5, 2, 3}, true},   // above the ground
        {{0, 0, -5}, true},   // the start itself
        {{8, 0, 0}, false},   // on the island
        {{0, 0, 0}, false},   // inside the block
        {{30, 0, 0}, false},  // off the ground
    };
    // The first round fills the kept spots and the second uses them again; both must agree with
    // the lookup from plain positions.
    NavSpot from;
    std::vector<NavSpot> kept(std::size(ends));
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < std::size(ends); ++i) {
            const auto [end, isReached] = ends[i];
            EXPECT_EQ(NavMesh::HasPath(start, end), isReached) << i;
            EXPECT_EQ(NavMesh::HasPath(start, from, end, kept[i]), isReached) << i << " kept, round " << round;
        }
    }
    // Without the fence the island is the ground's.
    Object::Find("Fence")->SetActive(false);
    // Switching the mesh off and on builds it anew without the fence. The kept spots belong to the
    // old mesh and must be found again, or the island would still seem cut off.
    m_Room->GetComponent<NavMesh>()->SetEnabled(false);
    m_Room->GetComponent<NavMesh>()->SetEnabled(true);
    EXPECT_TRUE(NavMesh::HasPath(start, from, ends[3].first, kept[3]));
    EXPECT_FALSE(NavMesh::HasPath(start, from, ends[5].first, kept[5]));
}

TEST_F(SmallRoomTest, AnAgentWalksRoundTheBlockAtItsOwnHeightAndStopsShortOfTheIsland) {
    const Ref<NavAgent> agent = Walker({0, 1.5f, -5});
    agent->SetDestination({0, 0, 5});
    EXPECT_TRUE(RunUntil(
        [&] {
            // Checked during the walk, not just at its end: the block's half sizes 2 and 1 plus
            // 0.2 for the agent's body.
            EXPECT_FALSE(std::abs(agent->Position().x) < 2.2f && std::abs(agent->Position().z) < 1.2f);
            return !agent->HasPath();
        },
        3));
    EXPECT_LT(Distance(agent->Position(), {0, 1.5f, 5}), 0.1f);

    // The island cannot be reached, so the agent goes to the nearest place on its own side and
    // ends its path there, facing the fence.
    agent->SetDestination({8, 0, 5});
    RunFor(3);
    EXPECT_FALSE(agent->HasPath());
    EXPECT_NEAR(agent->Position().x, 5.3f, 0.3f);
    EXPECT_NEAR(Yaw(agent->Forward()), 90, 5);
}

TEST_F(SmallRoomTest, AnAgentFollowsCodeSurvivesANewMeshAndIgnoresOrdersWhileOff) {
    const Ref<NavAgent> agent = Walker({-5, 0, -5});
    agent->SetDestination({-5, 0, 5});
    RunFor(0.5f);
    // A position set from outside is accepted, and the walk goes on from there.
    agent->SetPosition({-8, 0, 0});
    Tick();
    EXPECT_LT(Distance(agent->Position(), {-8, 0, 0}), 0.1f);
    m_Room->DestroyNow();
    // One tick passes with no mesh at all; the destination must outlast it and be taken up again
    // on the new mesh.
    Tick();
    BuildRoom();
    RunFor(2);
    EXPECT_LT(Distance(agent->Position(), {-5, 0, 5}), 0.1f);

    agent->SetEnabled(false);
    // Given while the agent is off, this order is dropped, not saved for later.
    agent->SetDestination({0, 0, 5});
    agent->SetEnabled(true);
    RunFor(1);
    EXPECT_LT(Distance(agent->Position(), {-5, 0, 5}), 0.1f);
}

TEST_F(SmallRoomTest, ASluggishAgentBrakesForItsDestinationAndStandsStillAfterAWarp) {
    const Ref<NavAgent> agent = Walker({-5, 0, -5});
    // Stopping from speed 5 now takes 5 * 5 / (2 * 8), about 1.6 units, so braking has to begin
    // well before the end.
    agent->SetAcceleration(8);
    agent->SetDestination({-5, 0, 5});
    RunFor(5);
    EXPECT_LT(Distance(agent->Position(), {-5, 0, 5}), 0.2f);

    agent->SetDestination({-5, 0, -5});
    RunFor(1);
    // Comes while the agent is moving. Both its path and its speed must end, or it would drift
    // away in the next second.
    agent->Warp({3, 0, 5});
    RunFor(1);
    EXPECT_LT(Distance(agent->Position(), {3, 0, 5}), 0.01f);
}

TEST_F(SmallRoomTest, AHugeShoveIsShortAndEndsAtTheWall) {
    const Ref<NavAgent> agent = Walker({4, 0, 5});
    for (int i = 1; i <= 30; ++i) {
        agent->SetVelocity({10000, 0, 0});
        Tick();
        if (i == 3) {
            // Half a unit in three ticks: the shove is capped, for at the speed asked for one tick
            // would lead far out of the room.
            EXPECT_NEAR(agent->Position().x, 4.5f, 0.05f);
        }
    }
    EXPECT_NEAR(agent->Position().x, 5.3f, 0.3f);
}

TEST_F(SmallRoomTest, OneSeedGivesOneOutcome) {
    const auto play = [&] {
        // A new world removes what the first run left behind. The seed is set after the room is
        // built and before the first draw, so both runs draw the same numbers.
        m_World.emplace();
        BuildRoom();
        Random::Seed(7);
        std::vector<Ref<Component>> movers;
        for (int i = 0; i < 30; ++i) {
            const Ref<RigidBody> loot = Loot({3, 1, 0});
            loot->AddImpulse(Random::InsideUnitSphere() * 9.0f);
            const Ref<NavAgent> agent = Walker(Vec3(0, 0, -5) + Flat(Random::InsideUnitSphere()));
            agent->SetDestination({0, 0, 5});
            movers.insert(movers.end(), {loot, agent});
        }
        RunFor(2);
        std::vector<Vec3> places;
        for (const auto& mover : movers) places.push_back(mover->Position());
        return places;
    };
    // Compared without tolerance, since even a rounding difference means that something depends on
    // more than the seed.
    EXPECT_EQ(play(), play());
}

}  // namespace
}  // namespace engine
