/*
 * Keeps a physics volume in step with a scene object. Setters and scene events only mark the
 * collider as changed; Sync later compares it with the state it last saw and does nothing, moves
 * the volume or builds a new one. In the other direction, FollowVolume carries the simulated
 * position back to the object. Box, sphere and capsule differ only in their fields and in the
 * world geometry they derive from the object's scale.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Simulation.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"

namespace engine {

void Collider::Describe(Fields<Collider>& fields) {
    fields("center", &Collider::m_Center);
    fields("trigger", &Collider::m_IsTrigger);
    fields("friction", &Collider::m_Friction);
}

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool isTrigger) {
    m_IsTrigger = isTrigger;
    MarkChanged();
}

void Collider::SetCenter(Vec3 center) {
    m_Center = center;
    MarkChanged();
}

void Collider::WhenEnabled() {
    MarkChanged();
    Use<PhysicsWorld>().Add(*this);
}

void Collider::WhenDisabled() {
    m_Volume.reset();
    m_Serial = 0;
}

// Colliders under one body share its object as their family. A trigger keeps the default role. A
// solid one is loose, with mass and freedom, only if a body that is not kinematic sits on the same
// object; under a parent's body it is an obstacle.
VolumeTraits Collider::Traits() const {
    const int layer = GetObject().Layer();
    VolumeTraits traits{.layerBit = 1u << layer, .meets = Layers::MetBy(layer), .friction = m_Friction};
    traits.family = m_Body ? &m_Body->GetObject() : &GetObject();
    if (m_IsTrigger) return traits;
    traits.role = VolumeTraits::Role::Obstacle;
    if (m_Body && traits.family == &GetObject() && !m_Body->IsKinematic()) {
        traits.role = VolumeTraits::Role::Loose;
        traits.mass = m_Body->Mass();
        traits.freedom = m_Body->Freedom();
    }
    return traits;
}

void Collider::Sync(PhysicsWorld& world) {
    const Object& object = GetObject();
    // The exchange stands first so that the flag is cleared even when the layer has changed too.
    const bool hasChanged = std::exchange(m_HasChanged, false) || m_SyncedLayer != object.Layer();
    if (!hasChanged && m_SyncedVersion == object.TransformVersion()) return;
    m_SyncedVersion = object.TransformVersion();
    m_SyncedLayer = object.Layer();
    // Looked up before Traits is called below, which reads it. A mere movement keeps the known
    // body.
    if (hasChanged) m_Body = GetComponentInParent<RigidBody>();

    const Geometry geometry = WorldGeometry();
    // A volume that still fits is only moved. Traits are compared only after a change, since
    // movement alone does not mark one; any difference in shape or traits calls for a new volume.
    if (m_Volume && m_Volume->Shape().Matches(geometry) && (!hasChanged || m_Volume->Traits() == Traits())) {
        m_Volume->Place(WorldPose());
        return;
    }
    m_Volume = std::make_unique<Volume>(world.GetSimulation(), *this, Traits(), geometry, WorldPose());
    if (m_Volume->IsLoose()) m_Body->m_Solid = this;
}

// Adds the volume's displacement rather than its position, which keeps the centre's offset: with
// the object at 5, its collider's centre at 6 and the volume now at 6.5, the object goes to 5.5.
void Collider::FollowVolume() {
    SetPosition(Position() + m_Volume->Position() - WorldPose().position);
    // Noting the new version keeps the next Sync from taking this move for one made by the scene.
    m_SyncedVersion = GetObject().TransformVersion();
}

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Inherit<Collider>();
    fields("size", &BoxCollider::m_Size);
}

void BoxCollider::SetSize(Vec3 size) {
    m_Size = size;
    MarkChanged();
}

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Inherit<Collider>();
    fields("radius", &SphereCollider::m_Radius);
}

void SphereCollider::SetRadius(float radius) {
    m_Radius = radius;
    MarkChanged();
}

// A sphere cannot stretch, so the largest scale counts: radius 0.5 at scale (1, 2, 3) gives 1.5.
Geometry SphereCollider::WorldGeometry() const {
    const Vec3 scale = glm::abs(GetObject().WorldScale());
    return Geometry::Sphere(m_Radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
    fields.Inherit<Collider>();
    fields("radius", &CapsuleCollider::m_Radius);
    fields("height", &CapsuleCollider::m_Height);
}

void CapsuleCollider::SetSize(float radius, float height) {
    m_Radius = radius;
    m_Height = height;
    MarkChanged();
}

// The radius takes the larger sideways scale and the height the upright one: radius 0.5 and height
// 2 at scale (2, 3, 1) become 1 and 6.
Geometry CapsuleCollider::WorldGeometry() const {
    const Vec3 scale = glm::abs(GetObject().WorldScale());
    return Geometry::Capsule(m_Radius * std::max(scale.x, scale.z), m_Height * scale.y);
}

}  // namespace engine
