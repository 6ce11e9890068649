#include "engine/physics/Simulation.h"

namespace engine {
namespace {

constexpr float kRestSpeed = 0.05f;
constexpr float kRestTime = 0.15f;
/// The share of an overlap between solids that one step undoes.
constexpr float kOverlapRecovery = 0.8f;
/// Solids that rest on each other hover about this far apart.
constexpr float kSolidTouchGap = 0.01f;
/// A trigger that goes farther in one step was put there, and has touched nothing on the way.
constexpr float kLongestSweep = 2;
/// The ball swept ahead of a fast body is smaller than the body, or it would catch on the wall that it slides along.
constexpr float kSweptShare = 0.5f;

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btTransform ToBullet(const Pose& pose) {
    const Quat& q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

Volume& VolumeOf(const btCollisionObject* object) { return *static_cast<Volume*>(object->getUserPointer()); }
const btCollisionObject* ObjectOf(const btBroadphaseProxy* proxy) {
    return static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

std::unique_ptr<btConvexShape> MakeShape(const Geometry& geometry) {
    if (geometry.kind == Geometry::Kind::Box) return std::make_unique<btBoxShape>(ToBullet(geometry.halfSize));
    if (geometry.kind == Geometry::Kind::Sphere) return std::make_unique<btSphereShape>(geometry.halfSize.x);
    return std::make_unique<btCapsuleShape>(geometry.halfSize.x, 2 * geometry.HalfShaft());
}

/// Bullet finds the candidates; its own ray test is iterative, and too rough for the normal of a bounce.
class RayCollector : public btBroadphaseRayCallback {
public:
    RayCollector(const Ray& ray, float length, uint32_t layers, std::vector<Simulation::Crossing>& crossings)
        : m_Ray(ray), m_Layers(layers), m_Crossings(crossings) {
        for (int axis = 0; axis < 3; ++axis) {
            m_rayDirectionInverse[axis] = ray.direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / ray.direction[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0;
        }
        m_lambda_max = length;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (!(proxy->m_collisionFilterGroup & m_Layers)) return true;
        const btTransform& frame = ObjectOf(proxy)->getWorldTransform();
        const Ray local{FromBullet(frame.invXform(ToBullet(m_Ray.origin))),
                        FromBullet(ToBullet(m_Ray.direction) * frame.getBasis())};
        const Volume& volume = VolumeOf(ObjectOf(proxy));
        if (const auto hit = volume.Shape().Cast(local); hit && hit->distance <= m_lambda_max) {
            m_Crossings.push_back({&volume, hit->distance, FromBullet(frame.getBasis() * ToBullet(hit->normal))});
        }
        return true;
    }

private:
    Ray m_Ray;
    uint32_t m_Layers;
    std::vector<Simulation::Crossing>& m_Crossings;
};

}  // namespace

Volume::Volume(Simulation& simulation, Collider& owner, const VolumeTraits& traits, const Geometry& geometry,
               const Pose& pose)
    : m_Simulation(simulation), m_Owner(owner), m_Traits(traits), m_Geometry(geometry), m_Shape(MakeShape(geometry)) {
    if (IsLoose()) {
        m_Object = std::make_unique<btRigidBody>(traits.mass, nullptr, m_Shape.get());
    } else {
        m_Object = std::make_unique<btCollisionObject>();
        m_Object->setCollisionShape(m_Shape.get());
    }
    m_Object->setUserPointer(this);
    m_Object->setFriction(traits.friction);
    m_Object->setWorldTransform(ToBullet(pose));
    IsLoose() ? AddLoose() : AddFixed();
}

Volume::~Volume() {
    m_Simulation.m_World.removeCollisionObject(m_Object.get());
    if (m_Traits.role == VolumeTraits::Role::Obstacle) m_Simulation.m_ObstaclesChanged = true;
}

void Volume::AddLoose() {
    Body().setLinearFactor(ToBullet(m_Traits.freedom));
    Body().setAngularFactor(0);
    Body().setSleepingThresholds(kRestSpeed, 1);
    Body().setCcdMotionThreshold(m_Geometry.InnerRadius() * kSweptShare);
    Body().setCcdSweptSphereRadius(m_Geometry.InnerRadius() * kSweptShare);
    m_Simulation.m_World.addRigidBody(&Body(), m_Traits.layerBit, m_Traits.meets);
}

void Volume::AddFixed() {
    if (IsTrigger()) {
        m_Object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
    // Bullet tests a pair only while one of the two is awake.
    m_Object->forceActivationState(IsTrigger() ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    m_Simulation.m_World.addCollisionObject(m_Object.get(), m_Traits.layerBit, m_Traits.meets);
}

bool Volume::Meets(const Volume& other) const {
    return (m_Traits.meets & other.m_Traits.layerBit) && m_Traits.family != other.m_Traits.family;
}

Vec3 Volume::Position() const { return FromBullet(m_Object->getWorldTransform().getOrigin()); }

void Volume::Place(const Pose& pose) {
    m_Object->setWorldTransform(ToBullet(pose));
    if (m_Traits.role == VolumeTraits::Role::Obstacle) {
        m_Simulation.m_World.updateSingleAabb(m_Object.get());
        m_Simulation.m_ObstaclesChanged = true;
        return;
    }
    if (IsLoose()) SetAsleep(false);
    m_Simulation.m_BoundsAreStale = true;
}

Vec3 Volume::Velocity() const { return FromBullet(Body().getLinearVelocity()); }

void Volume::SetVelocity(Vec3 velocity) { Body().setLinearVelocity(ToBullet(velocity)); }

void Volume::SetAsleep(bool asleep) {
    m_Object->forceActivationState(asleep ? ISLAND_SLEEPING : ACTIVE_TAG);
    m_Object->setDeactivationTime(0);
    if (!asleep) return;
    SetVelocity(kZero);
    m_Simulation.m_World.updateSingleAabb(m_Object.get());
}

bool Simulation::Filter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    return (a->m_collisionFilterMask & b->m_collisionFilterGroup) && VolumeOf(ObjectOf(a)).Meets(VolumeOf(ObjectOf(b)));
}

Simulation::Simulation() {
    m_World.setGravity({0, 0, 0});
    m_World.setForceUpdateAllAabbs(false);
    // Moved volumes are paired in one walk of the trees per step, rather than in a walk for each as it moves: far less
    // work in a busy room, and the same pairs.
    m_Broadphase.m_deferedcollide = true;
    m_World.getPairCache()->setOverlapFilterCallback(&m_Filter);
    // The broadphase rebalances its tree by address, which would otherwise reach the solver's order.
    m_World.getDispatchInfo().m_deterministicOverlappingPairs = true;
    // Overlaps are undone by position alone: a body pushed out of a wall gains no speed from it.
    m_World.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    m_World.getSolverInfo().m_erp2 = kOverlapRecovery;
}

const std::vector<Simulation::Touch>& Simulation::Step(float seconds) {
    if (std::exchange(m_ObstaclesChanged, false)) WakeAll();
    m_World.stepSimulation(seconds, 0);
    m_BoundsAreStale = false;
    CollectTouches();

    const auto& objects = m_World.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        Volume& volume = VolumeOf(objects[i]);
        if (volume.IsTrigger()) SweepTrigger(volume);
        // Bullet's own wait is one global, and far too long for loot that is checked as soon as it lies still.
        if (volume.IsLoose() && !volume.IsAsleep() && objects[i]->getDeactivationTime() > kRestTime) {
            volume.SetAsleep(true);
        }
    }
    m_BoundsAreStale = true;
    return m_Touches;
}

const std::vector<Simulation::Crossing>& Simulation::Cast(const Ray& ray, float length, uint32_t layers) {
    if (std::exchange(m_BoundsAreStale, false)) m_World.updateAabbs();
    m_Crossings.clear();
    RayCollector collector(ray, length, layers, m_Crossings);
    m_Broadphase.rayTest(ToBullet(ray.origin), ToBullet(ray.At(length)), collector);
    return m_Crossings;
}

void Simulation::WakeAll() {
    auto& bodies = m_World.getNonStaticRigidBodies();
    for (int i = 0; i < bodies.size(); ++i) bodies[i]->activate();
}

void Simulation::CollectTouches() {
    m_Touches.clear();
    for (int i = 0; i < m_Dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *m_Dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            const Volume& first = VolumeOf(manifold.getBody0());
            const Volume& second = VolumeOf(manifold.getBody1());
            if (point.getDistance() > (first.IsTrigger() || second.IsTrigger() ? 0 : kSolidTouchGap)) continue;
            m_Touches.push_back(
                {&first, &second, FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB)});
            break;
        }
    }
}

/// A trigger that outruns its own width leaves a gap between two steps, in which a thin target could hide.
void Simulation::SweepTrigger(Volume& trigger) {
    const auto from = std::exchange(trigger.m_PositionAtLastStep, trigger.Position());
    if (!from) return;
    const Vec3 travel = trigger.Position() - *from;
    const float length = Length(travel);
    if (length <= 2 * trigger.Shape().InnerRadius() || length > kLongestSweep) return;

    const Ray ray{*from, travel / length};
    for (const Crossing& crossing : Cast(ray, length, trigger.Traits().meets)) {
        if (!trigger.Meets(*crossing.volume)) continue;
        m_Touches.push_back({&trigger, crossing.volume, ray.At(crossing.distance), crossing.normal});
    }
}

}  // namespace engine
