#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/Geometry.h"

/// Private to engine/physics: all that speaks to Bullet.
namespace engine {

class Collider;
class Simulation;

/// What a volume is, apart from its size and place. A change of any of it makes a new volume.
struct VolumeTraits {
    enum class Role {
        Trigger,   ///< Notices overlaps and stops nothing.
        Obstacle,  ///< Solid, and moved only by code.
        Loose,     ///< Solid, and moved by the simulation, which never turns it.
    };

    bool operator==(const VolumeTraits&) const = default;

    Role role = Role::Trigger;
    uint32_t layerBit = 0;
    uint32_t meets = 0;            ///< The layers that it can touch.
    const void* family = nullptr;  ///< Volumes of one family ignore each other.
    float friction = 0;
    float mass = 0;
    Vec3 freedom = kOne;  ///< 0 on each axis along which contacts must not push it.
};

/// One switched-on collider inside the simulation.
class Volume {
public:
    Volume(Simulation& simulation, Collider& owner, const VolumeTraits& traits, const Geometry& geometry,
           const Pose& pose);
    ~Volume();
    Volume(const Volume&) = delete;
    Volume& operator=(const Volume&) = delete;

    Collider& Owner() const { return m_Owner; }
    const VolumeTraits& Traits() const { return m_Traits; }
    const Geometry& Shape() const { return m_Geometry; }
    bool IsTrigger() const { return m_Traits.role == VolumeTraits::Role::Trigger; }
    bool IsLoose() const { return m_Traits.role == VolumeTraits::Role::Loose; }
    bool Meets(const Volume& other) const;

    Vec3 Position() const;
    void Place(const Pose& pose);

    // For loose volumes only.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    bool IsAsleep() const { return !m_Object->isActive(); }
    void SetAsleep(bool asleep);

private:
    friend class Simulation;

    btRigidBody& Body() const { return static_cast<btRigidBody&>(*m_Object); }
    void AddLoose();
    void AddFixed();

    Simulation& m_Simulation;
    Collider& m_Owner;
    VolumeTraits m_Traits;
    Geometry m_Geometry;
    std::unique_ptr<btConvexShape> m_Shape;
    std::unique_ptr<btCollisionObject> m_Object;
    std::optional<Vec3> m_PositionAtLastStep;
};

/// A Bullet world that steps volumes and says which of them touch. Gravity and drag are the caller's business.
class Simulation {
public:
    struct Touch {
        const Volume* first;
        const Volume* second;
        Vec3 point;
        Vec3 normal;  ///< From the second towards the first.
    };
    struct Crossing {
        const Volume* volume;
        float distance;
        Vec3 normal;
    };

    Simulation();

    /// Returns the pairs that touch, in no order and possibly twice. Good until the next step.
    const std::vector<Touch>& Step(float seconds);
    /// Every volume on those layers that the ray enters, in no order. Good until the next cast.
    const std::vector<Crossing>& Cast(const Ray& ray, float length, uint32_t layers);

private:
    friend class Volume;

    struct Filter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    void WakeAll();
    void CollectTouches();
    void SweepTrigger(Volume& trigger);

    btDefaultCollisionConfiguration m_Configuration;
    btCollisionDispatcher m_Dispatcher{&m_Configuration};
    Filter m_Filter;
    btDbvtBroadphase m_Broadphase;
    btSequentialImpulseConstraintSolver m_Solver;
    btDiscreteDynamicsWorld m_World{&m_Dispatcher, &m_Broadphase, &m_Solver, &m_Configuration};
    bool m_BoundsAreStale = false;
    bool m_ObstaclesChanged = false;
    std::vector<Touch> m_Touches;
    std::vector<Crossing> m_Crossings;
};

}  // namespace engine
