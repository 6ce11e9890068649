#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Navigation;

/// Walks its object over the navigation mesh, round obstacles and clear of other agents, facing the way it goes. It
/// keeps its object's height, and carries on from wherever code has moved it.
class NavAgent : public Component {
public:
    static void Describe(Fields<NavAgent>& fields);

    /// Ignored while it is switched off, which also ends its way. It gets as near as it can.
    void SetDestination(Vec3 destination);
    /// Until it has arrived.
    bool HasPath() const { return !m_Corners.empty(); }
    /// A stopped agent keeps its destination.
    void SetStopped(bool isStopped) { m_IsStopped = isStopped; }
    /// Moves it at that velocity, capped, for one tick instead of along its way.
    void SetVelocity(Vec3 velocity) { m_Shove = velocity; }
    Vec3 Velocity() const { return m_Velocity; }
    /// Puts it on the nearest walkable ground, and ends its way.
    void Warp(Vec3 position);

    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }
    void SetAcceleration(float acceleration) { m_Acceleration = acceleration; }
    /// Degrees per second.
    void SetAngularSpeed(float angularSpeed) { m_AngularSpeed = angularSpeed; }
    void SetStoppingDistance(float distance) { m_StoppingDistance = distance; }

private:
    friend class Navigation;

    static constexpr int kNotInCrowd = -1;

    void WhenEnabled() override;
    void WhenDisabled() override;

    /// False when it cannot find the mesh.
    bool JoinCrowd(Navigation& navigation);
    void LeaveCrowd(Navigation& navigation);
    void FindPath(Navigation& navigation);
    Vec3 WantedVelocity(Vec3 position);
    void Steer(Navigation& navigation);
    void FollowCrowd(Navigation& navigation);

    float m_Radius = 0.4f;
    float m_Speed = 3.5f;
    float m_Acceleration = 8;
    float m_AngularSpeed = 120;
    float m_StoppingDistance = 0;

    std::optional<Vec3> m_Destination;
    std::vector<Vec3> m_Corners;
    int64_t m_PathFrame = 0;
    std::optional<Vec3> m_Shove;
    Vec3 m_Velocity;
    Vec3 m_Placed;   ///< Where it last put its object, on the ground plane.
    Vec3 m_OffMesh;  ///< From the mesh to its object: an agent that starts beside the mesh glides onto it.
    int m_CrowdIndex = kNotInCrowd;
    bool m_IsStopped = false;
    bool m_IsListed = false;
};

}  // namespace engine
