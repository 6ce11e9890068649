#pragma once

#include <memory>

#include "engine/physics/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld;
class RigidBody;
class Volume;
struct VolumeTraits;

/// The shape by which an object is touched. It follows its object, meets what its object's layer meets, and can be
/// switched and resized at any time. A solid one stands still unless a `RigidBody` is on the same object.
class Collider : public Component {
public:
    static void Describe(Fields<Collider>& fields);

    Collider();
    ~Collider() override;

    bool IsTrigger() const { return m_IsTrigger; }
    void SetTrigger(bool isTrigger);
    /// In its object's space.
    Vec3 Center() const { return m_Center; }
    void SetCenter(Vec3 center);

    virtual Geometry WorldGeometry() const = 0;
    Pose WorldPose() const { return {GetObject().LocalToWorld(m_Center), Rotation()}; }

protected:
    void MarkChanged() { m_HasChanged = true; }

private:
    friend class PhysicsWorld;
    friend class RigidBody;

    void WhenEnabled() final;
    void WhenDisabled() final;
    void WhenParentChanged() final { MarkChanged(); }

    /// Brings its volume up to date with its object.
    void Sync(PhysicsWorld& world);
    VolumeTraits Traits() const;
    /// Moves its object to where the simulation has taken its volume.
    void FollowVolume();

    Vec3 m_Center;
    bool m_IsTrigger = false;
    float m_Friction = 0.6f;

    std::unique_ptr<Volume> m_Volume;
    Ref<RigidBody> m_Body;  ///< The nearest at or above its object.
    uint64_t m_Serial = 0;  ///< New each time it is switched on, so that old contacts do not carry over. 0 while off.
    uint32_t m_SyncedVersion = 0;
    int m_SyncedLayer = 0;
    bool m_HasChanged = true;
};

class BoxCollider : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    Vec3 Size() const { return m_Size; }
    void SetSize(Vec3 size);
    Geometry WorldGeometry() const override { return Geometry::Box(m_Size * GetObject().WorldScale()); }

private:
    Vec3 m_Size = kOne;
};

class SphereCollider : public Collider {
public:
    static void Describe(Fields<SphereCollider>& fields);

    float Radius() const { return m_Radius; }
    void SetRadius(float radius);
    Geometry WorldGeometry() const override;

private:
    float m_Radius = 0.5f;
};

/// Upright in its object's space.
class CapsuleCollider : public Collider {
public:
    static void Describe(Fields<CapsuleCollider>& fields);

    /// The height includes both caps.
    void SetSize(float radius, float height);
    Geometry WorldGeometry() const override;

private:
    float m_Radius = 0.5f;
    float m_Height = 2;
};

}  // namespace engine
