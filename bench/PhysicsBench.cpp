/*
 * Times one busy room in two forms, bare and built from engine objects, so that the engine's
 * overhead can be read as a ratio. Both rooms offer a Tick that returns the overlaps it saw, which
 * lets SecondsFor and TimeTicks drive either one. EngineRoom turns each Thing into an object whose
 * components add to one shared contact counter. Rooms are warmed up before their ticks are timed;
 * the mesh benchmark uses only the scenery.
 */
#include <benchmark/benchmark.h>

#include "BusyRoom.h"
#include "engine/base/Clock.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"

namespace {

using namespace engine;
using namespace bench;

// Adds both new and continuing overlaps to a counter that it does not own. EngineRoom sets the
// pointer right after adding the component, and it must be set before the first tick.
struct ContactCounter : Component {
    void WhenTriggerEntered(Collider&) override { ++*contacts; }
    void WhenTriggerStayed(Collider&) override { ++*contacts; }

    Thing thing;
    int* contacts = nullptr;
};

struct Flyer : ContactCounter {
    void EachFrame() override { SetPosition(thing.Advance()); }
};

struct Loot : ContactCounter {
    void EachFrame() override {
        if (thing.IsThrownNow()) GetComponent<RigidBody>()->SetVelocity(kThrow);
    }
};

/// The room as objects and components.
class EngineRoom {
public:
    EngineRoom() {
        for (const Thing& thing : BusyRoom()) Add(thing);
    }

    int Tick() {
        // The count starts afresh, so the result covers this tick alone: 14 calls from the
        // triggers mean 7 overlaps.
        m_Contacts = 0;
        m_World.Tick();
        return m_Contacts / 2;  // Both sides hear of each.
    }
    Object& Scenery() { return *m_Scenery; }

private:
    static Collider& AddCollider(Object& object, const Geometry& shape) {
        // The colliders get their dimensions from the object's scale, which is the full extent and
        // hence twice the half size.
        object.SetLocalScale(shape.halfSize * 2.0f);
        if (shape.kind == Geometry::Kind::Box) return *object.AddComponent<BoxCollider>();
        if (shape.kind == Geometry::Kind::Sphere) return *object.AddComponent<SphereCollider>();
        CapsuleCollider& capsule = *object.AddComponent<CapsuleCollider>();
        capsule.SetSize(0.5f, 1);
        return capsule;
    }

    static ContactCounter& AddBehaviour(Object& object, Thing::Role role) {
        if (role == Thing::Role::Solid) return *object.AddComponent<ContactCounter>();
        if (role == Thing::Role::Trigger) return *object.AddComponent<Flyer>();
        // Loot fetches this body in EachFrame without a null check, so every object that gets Loot
        // must have one.
        object.AddComponent<RigidBody>()->SetUseGravity(true);
        return *object.AddComponent<Loot>();
    }

    void Add(const Thing& thing) {
        // Solid things become children of the scenery object, which is where MeshBuild puts its
        // NavMesh; everything else has no parent.
        Object& object = *Object::Create(thing.layer, thing.role == Thing::Role::Solid ? m_Scenery.Get() : nullptr);
        object.SetLayer(Layers::Index(thing.layer));
        object.SetPosition(thing.position);
        AddCollider(object, thing.shape).SetTrigger(thing.role == Thing::Role::Trigger);
        ContactCounter& counter = AddBehaviour(object, thing.role);
        counter.thing = thing;
        counter.contacts = &m_Contacts;
    }

    // Members are built in this order: the world must exist before the scenery is created in it,
    // and it is destroyed after the scenery's reference is released.
    World m_World;
    Ref<Object> m_Scenery = Object::Create("Scenery");
    int m_Contacts = 0;
};

template <class Room>
double SecondsFor(int ticks, Room& room) {
    const double start = Clock::RealSeconds();
    for (int tick = 0; tick < ticks; ++tick) room.Tick();
    return Clock::RealSeconds() - start;
}

template <class Room>
void TimeTicks(benchmark::State& state, Room& room) {
    // Runs outside the timed loop, so the first ticks do not count.
    SecondsFor(kWarmUpTicks, room);
    double overlaps = 0;
    for (auto _ : state) overlaps += room.Tick();
    state.counters["overlaps"] = benchmark::Counter(overlaps, benchmark::Counter::kAvgIterations);
}

void BareTick(benchmark::State& state) {
    World world;  // For the layers.
    BareRoom room;
    TimeTicks(state, room);
}
BENCHMARK(BareTick)->Name("BusyRoom/Bare")->Unit(benchmark::kMicrosecond);

void EngineTick(benchmark::State& state) {
    EngineRoom room;
    TimeTicks(state, room);
}
BENCHMARK(EngineTick)->Name("BusyRoom/Engine")->Unit(benchmark::kMicrosecond);

void MeshBuild(benchmark::State& state) {
    EngineRoom room;
    NavMesh& mesh = *room.Scenery().AddComponent<NavMesh>();
    for (auto _ : state) {
        // Switching the component off and on is what makes it build again. The lookup below then
        // proves that there is a mesh, so a build that did nothing cannot pass for a fast one.
        mesh.SetEnabled(false);
        mesh.SetEnabled(true);
        if (!NavMesh::Nearest(kZero, kHalfRoom.x)) state.SkipWithError("no mesh was built");
    }
}
BENCHMARK(MeshBuild)->Name("BusyRoom/NavMesh")->Unit(benchmark::kMicrosecond);

/// The two take turns, so that whatever else the machine is doing weighs on both alike.
void EngineOverBare(benchmark::State& state) {
    EngineRoom engineRoom;
    BareRoom bareRoom;
    SecondsFor(kWarmUpTicks, engineRoom);
    SecondsFor(kWarmUpTicks, bareRoom);
    double engineSeconds = INFINITY;
    double bareSeconds = INFINITY;
    for (auto _ : state) {
        // Each side keeps its own fastest batch, as a disturbance can only lengthen a batch. With
        // 3 ms against 2 ms the ratio is 1.5.
        engineSeconds = std::min(engineSeconds, SecondsFor(kTicksPerThrow, engineRoom));
        bareSeconds = std::min(bareSeconds, SecondsFor(kTicksPerThrow, bareRoom));
    }
    state.counters["ratio"] = engineSeconds / bareSeconds;
}
BENCHMARK(EngineOverBare)->Name("BusyRoom/EngineOverBare")->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
