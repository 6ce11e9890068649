/*
 * Builds a repeatable crowd of 651 things and runs it on a plain Bullet world. `BusyRoom` makes
 * the list; `BareRoom` copies each thing into an entry beside its shape and collision object, and
 * registers the object with the world. A tick moves the triggers by hand, throws some of the loose
 * bodies, steps the world once and then counts overlaps from the contact pairs that the step left
 * in the dispatcher.
 */
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Time.h"

/// The busy room of bare physics: the yardstick that the engine's and the game's ticks are measured against.
namespace bench {

using namespace engine;

inline constexpr Vec3 kHalfRoom{12, 0, 16};
inline constexpr int kWarmUpTicks = 120;
/// Loot is thrown up again in turns, so that the room never goes quiet.
inline constexpr int kTicksPerThrow = 120;
inline constexpr Vec3 kThrow{0, 6, 0};

/// One thing in the busy room, which both versions build from the same list.
struct Thing {
    // Solid things stay put, triggers are moved by hand and push nothing, and loose ones are left
    // to gravity and collisions.
    enum class Role { Solid, Trigger, Loose };

    /// Moves it on by a tick, turning back at the room's edges.
    Vec3 Advance() {
        position += velocity * Time::kTick;
        for (const int axis : {0, 2}) {
            // The position is not clamped: it may lie past the edge by up to one tick's travel,
            // and the turned velocity brings it back on the next.
            if (std::abs(position[axis]) > kHalfRoom[axis]) velocity[axis] = -velocity[axis];
        }
        return position;
    }
    // Counts a tick on every call, so call it once per tick. Loot starts with ages 0 to 149:
    // number 119 flies on the first tick, numbers 0 and 120 together on the 120th.
    bool IsThrownNow() { return ++age % kTicksPerThrow == 0; }

    Role role;
    const char* layer;
    Geometry shape;
    Vec3 position;
    Vec3 velocity;
    int age = 0;
};

inline std::vector<Thing> BusyRoom() {
    using enum Thing::Role;
    // The seed is fixed, so every call gives the same room. Another draw, or another order of the
    // groups below, would shift whatever is drawn after it.
    RandomStream random(1);
    std::vector<Thing> things{{Solid, "Ground", Geometry::Box(WithY(kHalfRoom * 2.0f, 1)), {0, -0.5f, 0}}};
    const auto scatter = [&](int count, Thing::Role role, const char* layer, Geometry shape, float speed) {
        for (int i = 0; i < count; ++i) {
            // `kHalfRoom` has no height, so all start at the height of `kUp`, within 10.8 by 14.4
            // of the middle and thus inside the turning edges.
            const Vec3 position = kUp + kHalfRoom * Vec3{random.Range(-0.9f, 0.9f), 0, random.Range(-0.9f, 0.9f)};
            const Vec3 velocity = AngleAxis(random.Range(0.0f, 360.0f), kUp) * kForward * speed;
            things.push_back({role, layer, shape, position, velocity, i});
        }
    };
    scatter(40, Solid, "Wall", Geometry::Box({1.5f, 2, 1.5f}), 0);
    scatter(60, Trigger, "Enemy", Geometry::Capsule(0.5f, 2), 3);
    scatter(400, Trigger, "HeroShot", Geometry::Sphere(0.2f), 15);
    scatter(150, Loose, "Item", Geometry::Sphere(0.25f), 0);
    return things;
}

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }

/// The room on Bullet alone.
class BareRoom {
public:
    BareRoom() {
        m_World.setGravity(ToBullet(Physics::kGravity));
        for (const Thing& thing : BusyRoom()) Add(thing);
    }
    ~BareRoom() {
        // The entries are destroyed before the world, being declared after it, and the world's
        // destructor still visits the objects registered with it.
        for (const Entry& entry : m_Entries) m_World.removeCollisionObject(entry.object.get());
    }

    /// Returns how many pairs overlap in which one is a trigger.
    int Tick() {
        for (auto& [thing, shape, object] : m_Entries) {
            if (thing.role == Thing::Role::Trigger) object->getWorldTransform().setOrigin(ToBullet(thing.Advance()));
            if (thing.role == Thing::Role::Loose && thing.IsThrownNow()) {
                // Bullet puts resting bodies to sleep, and setting a velocity does not wake them.
                object->activate();
                btRigidBody::upcast(object.get())->setLinearVelocity(ToBullet(kThrow));
            }
        }
        // With zero substeps Bullet takes the given time as one step, instead of cutting it into
        // fixed steps of its own.
        m_World.stepSimulation(Time::kTick, 0);
        int overlaps = 0;
        for (int i = 0; i < m_Dispatcher.getNumManifolds(); ++i) {
            overlaps += IsOverlap(*m_Dispatcher.getManifoldByIndexInternal(i));
        }
        return overlaps;
    }

private:
    struct Entry {
        Thing thing;
        std::unique_ptr<btCollisionShape> shape;
        // Declared after the shape, so that it is destroyed first: it holds a bare pointer to the
        // shape.
        std::unique_ptr<btCollisionObject> object;
    };

    static bool IsOverlap(const btPersistentManifold& pair) {
        // If both bodies push back, it is an ordinary collision with no trigger in it.
        if (pair.getBody0()->hasContactResponse() && pair.getBody1()->hasContactResponse()) return false;
        for (int i = 0; i < pair.getNumContacts(); ++i) {
            // A pair has a manifold, and can keep contact points, while its bodies are merely
            // close; only a distance of zero or less is a touch.
            if (pair.getContactPoint(i).getDistance() <= 0) return true;
        }
        return false;
    }

    static std::unique_ptr<btCollisionShape> MakeShape(const Geometry& shape) {
        if (shape.kind == Geometry::Kind::Box) return std::make_unique<btBoxShape>(ToBullet(shape.halfSize));
        if (shape.kind == Geometry::Kind::Sphere) return std::make_unique<btSphereShape>(shape.halfSize.x);
        // Bullet wants the length between the centres of the two caps, not the whole height.
        return std::make_unique<btCapsuleShape>(shape.halfSize.x, 2 * shape.HalfShaft());
    }

    void Add(const Thing& thing) {
        Entry& entry = m_Entries.emplace_back(Entry{thing, MakeShape(thing.shape)});
        const int layer = Layers::Index(thing.layer);
        const btTransform place(btQuaternion::getIdentity(), ToBullet(thing.position));
        if (thing.role == Thing::Role::Loose) {
            // Without a motion state the place must be set by hand, before the body joins the
            // world. The inertia is left at zero, so the body never spins.
            auto body = std::make_unique<btRigidBody>(1, nullptr, entry.shape.get());
            body->setWorldTransform(place);
            m_World.addRigidBody(body.get(), 1 << layer, Layers::MetBy(layer));
            entry.object = std::move(body);
            return;
        }
        entry.object = std::make_unique<btCollisionObject>();
        entry.object->setCollisionShape(entry.shape.get());
        entry.object->setWorldTransform(place);
        const bool isTrigger = thing.role == Thing::Role::Trigger;
        if (isTrigger) {
            entry.object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                            btCollisionObject::CF_NO_CONTACT_RESPONSE);
        }
        // Bullet skips pairs in which neither object is active. Sleeping solids cost nothing among
        // themselves, while triggers stay awake and are still tested against them.
        entry.object->forceActivationState(isTrigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        m_World.addCollisionObject(entry.object.get(), 1 << layer, Layers::MetBy(layer));
    }

    btDefaultCollisionConfiguration m_Configuration;
    btCollisionDispatcher m_Dispatcher{&m_Configuration};
    btDbvtBroadphase m_Broadphase;
    btSequentialImpulseConstraintSolver m_Solver;
    // Takes pointers to the four members above, which must therefore be declared before it.
    btDiscreteDynamicsWorld m_World{&m_Dispatcher, &m_Broadphase, &m_Solver, &m_Configuration};
    std::vector<Entry> m_Entries;
};

}  // namespace bench
