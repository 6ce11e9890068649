/*
 * Holds an object's local position, rotation and scale and works out its world placement from
 * them. World-space setters turn their argument into the parent's space and end in the local
 * setters, which mark the object and its descendants stale when a value really changes.
 * UpdatePlacement then rebuilds the cached matrix, rotation and scale on top of the parent's.
 */
#include "engine/scene/Object.h"

namespace engine {

void Object::SetLocalPosition(Vec3 position) {
    if (std::exchange(m_LocalPosition, position) != position) MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    if (std::exchange(m_LocalRotation, rotation) != rotation) MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(m_LocalScale, scale) != scale) MarkMoved();
}

Vec3 Object::Position() const { return m_Parent ? Vec3(WorldMatrix()[3]) : m_LocalPosition; }

void Object::SetPosition(Vec3 position) { SetLocalPosition(m_Parent ? m_Parent->WorldToLocal(position) : position); }

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(m_Parent ? Inverse(m_Parent->Rotation()) * rotation : rotation);
}

void Object::SetForward(Vec3 direction) {
    // A direction of zero length faces nowhere, so the rotation stays as it is.
    if (Normalized(direction) != kZero) SetRotation(LookRotation(direction));
}

// Undone level by level instead of by inverting the matrix: exact under a parent that only shifts, and finite under
// one that is scaled to nothing.
Vec3 Object::WorldToLocal(Vec3 point) const {
    Vec3 local = (m_Parent ? m_Parent->WorldToLocal(point) : point) - m_LocalPosition;
    if (m_LocalRotation != kNoRotation) local = Inverse(m_LocalRotation) * local;
    // Scale is undone last, as it is applied first on the way out. An offset of 6 under a scale of
    // 2 gives 3.
    for (int axis = 0; axis < 3; ++axis) local[axis] = m_LocalScale[axis] == 0 ? 0 : local[axis] / m_LocalScale[axis];
    return local;
}

void Object::UpdatePlacement() const {
    const glm::mat3 turn = glm::mat3_cast(m_LocalRotation);
    const Vec3 x = turn[0] * m_LocalScale.x, y = turn[1] * m_LocalScale.y, z = turn[2] * m_LocalScale.z;
    if (m_Parent) {
        const WorldPlacement& parent = m_Parent->Placement();
        const Mat4& outer = parent.matrix;
        // Applies turn and scale but no shift; only the position below adds outer[3].
        const auto carry = [&](Vec3 v) { return outer[0] * v.x + outer[1] * v.y + outer[2] * v.z; };
        m_Placement.matrix = {carry(x), carry(y), carry(z), carry(m_LocalPosition) + outer[3]};
        m_Placement.rotation = parent.rotation * m_LocalRotation;
        m_Placement.scale = parent.scale * m_LocalScale;
    } else {
        m_Placement.matrix = {Vec4(x, 0), Vec4(y, 0), Vec4(z, 0), Vec4(m_LocalPosition, 1)};
        m_Placement.rotation = m_LocalRotation;
        m_Placement.scale = m_LocalScale;
    }
    ++m_Placement.version;
    m_IsPlacementStale = false;
}

void Object::MarkMoved() {
    // Stopping here relies on everything under a stale object being stale already.
    if (std::exchange(m_IsPlacementStale, true)) return;
    for (Object* child : m_Children) child->MarkMoved();
}

}  // namespace engine
