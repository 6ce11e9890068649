/*
 * Moves an agent along the corners of a path while a Detour crowd keeps it on the mesh and apart
 * from others. In each step `Navigation` calls `Steer`, which sets the agent's velocity, then
 * updates the crowd, then calls `FollowCrowd`, which copies the result to the object. `m_Placed`
 * ties the two sides together: when the object is no longer there, other code has moved it, and
 * `JoinCrowd` enters it afresh.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/Navigation.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float kMaxShoveSpeed = 10;
constexpr float kGlideSpeed = 6;
constexpr float kArrival = 0.05f;
/// A destination that has moved less than this keeps its path.
constexpr float kSameDestination = 0.05f;
/// Others may have pushed it round a corner meanwhile.
constexpr int kTicksPerPath = 30;
constexpr float kNeighbourRadii = 4;
constexpr float kHeight = 2;

Vec3 ToVec3(const float* v) { return {v[0], v[1], v[2]}; }

}  // namespace

void NavAgent::Describe(Fields<NavAgent>& fields) {
    fields("radius", &NavAgent::m_Radius);
    fields("speed", &NavAgent::m_Speed);
    fields("acceleration", &NavAgent::m_Acceleration);
    fields("angularSpeed", &NavAgent::m_AngularSpeed);
    fields("stoppingDistance", &NavAgent::m_StoppingDistance);
}

void NavAgent::WhenEnabled() { Use<Navigation>().Add(*this); }

void NavAgent::WhenDisabled() {
    LeaveCrowd(Use<Navigation>());
    m_Destination.reset();
    m_Corners.clear();
    m_Shove.reset();
    m_Velocity = kZero;
    m_IsStopped = false;
}

void NavAgent::SetDestination(Vec3 destination) {
    if (!IsActiveAndEnabled()) return;
    // Compares with the stored destination, which stays as it is, so small steps add up: two of
    // 0.03 in one direction make 0.06 and start a new search. A path exists only once a
    // destination is set, so the dereference holds.
    if (HasPath() && Distance(*m_Destination, destination) < kSameDestination) return;
    m_Destination = destination;
    FindPath(Use<Navigation>());
}

void NavAgent::Warp(Vec3 position) {
    // The crowd is not told here; the next `JoinCrowd` notices the move. The height stays the one
    // asked for.
    SetPosition(WithY(NavMesh::Nearest(position, Navigation::kReach).value_or(position), position.y));
    m_Corners.clear();
    m_Velocity = kZero;
}

bool NavAgent::JoinCrowd(Navigation& navigation) {
    const WalkableMesh* mesh = navigation.Mesh();
    if (m_CrowdIndex != kNotInCrowd && Flat(Position()) == m_Placed) return true;
    LeaveCrowd(navigation);
    const auto spot = mesh ? mesh->Nearest(Position(), Navigation::kReach) : std::nullopt;
    if (!spot) return false;

    const dtCrowdAgentParams params{
        .radius = m_Radius, .height = kHeight, .collisionQueryRange = m_Radius * kNeighbourRadii};
    m_CrowdIndex = navigation.Crowd().addAgent(&spot->position.x, &params);
    m_Placed = Flat(Position());
    // Keeps the object from jumping to the mesh when it joins; `FollowCrowd` wears this offset
    // down.
    m_OffMesh = m_Placed - Flat(spot->position);
    return m_CrowdIndex != kNotInCrowd;
}

void NavAgent::LeaveCrowd(Navigation& navigation) {
    if (m_CrowdIndex != kNotInCrowd) navigation.Crowd().removeAgent(std::exchange(m_CrowdIndex, kNotInCrowd));
    // Makes the path count as overdue from frame 0 on, so an agent that still has one searches
    // again in the `Steer` that rejoins it.
    m_PathFrame = -kTicksPerPath;
}

void NavAgent::FindPath(Navigation& navigation) {
    m_Corners.clear();
    if (!JoinCrowd(navigation)) return;
    // Must follow `JoinCrowd`, which may reset it through `LeaveCrowd`.
    m_PathFrame = Time::Frame();
    const dtCrowdAgent& walker = *navigation.Crowd().getAgent(m_CrowdIndex);
    const WalkableMesh::Spot start{walker.corridor.getFirstPoly(), ToVec3(walker.npos)};
    const auto end = navigation.Mesh()->Nearest(*m_Destination, Navigation::kReach);
    if (!end) return;
    m_Corners = navigation.Mesh()->FindPath(start, *end).corners;
    // Already close enough: without this, `HasPath` would stay true until the next step.
    const bool isThere =
        m_Corners.size() == 1 && Length(Flat(m_Corners[0] - start.position)) <= std::max(kArrival, m_StoppingDistance);
    if (isThere) m_Corners.clear();
}

// Drops the corners already reached and heads for the next. Only the last one is measured from the
// stopping distance. A stopped agent gets zero but keeps its remaining corners.
Vec3 NavAgent::WantedVelocity(Vec3 position) {
    while (HasPath()) {
        const Vec3 offset = Flat(m_Corners.front() - position);
        const float left = Length(offset) - (m_Corners.size() == 1 ? m_StoppingDistance : 0);
        if (left > kArrival) {
            // No faster than it can brake from, with half its strength to spare, or it would swing past the corner.
            const float speed = std::min({m_Speed, left / Time::Delta(), std::sqrt(m_Acceleration * left)});
            return m_IsStopped ? kZero : Normalized(offset) * speed;
        }
        m_Corners.erase(m_Corners.begin());
    }
    return kZero;
}

void NavAgent::Steer(Navigation& navigation) {
    // Taken before anything can return, so a shove does not outlive its tick even when there is no
    // mesh.
    const std::optional<Vec3> shove = std::exchange(m_Shove, std::nullopt);
    if (!JoinCrowd(navigation)) return;
    if (HasPath() && Time::Frame() - m_PathFrame >= kTicksPerPath) FindPath(navigation);

    dtCrowdAgent& walker = *navigation.Crowd().getEditableAgent(m_CrowdIndex);
    m_Velocity = shove ? ClampLength(Flat(*shove), kMaxShoveSpeed)
                       : MoveTowards(m_Velocity, WantedVelocity(ToVec3(walker.npos)), m_Acceleration * Time::Delta());
    // The crowd only keeps it on the mesh and apart from the others; its own acceleration is left at 0.
    std::copy_n(&m_Velocity.x, 3, walker.vel);
}

void NavAgent::FollowCrowd(Navigation& navigation) {
    if (m_CrowdIndex == kNotInCrowd) return;
    m_OffMesh = MoveTowards(m_OffMesh, kZero, kGlideSpeed * Time::Delta());
    SetPosition(WithY(ToVec3(navigation.Crowd().getAgent(m_CrowdIndex)->npos) + m_OffMesh, Position().y));
    // Read back after the move; otherwise `JoinCrowd` would take the agent's own step for an
    // outside one and rejoin every tick.
    m_Placed = Flat(Position());
    // Without a direction there is nothing to face. It turns by its own velocity, so being pushed
    // aside by neighbours does not turn it.
    if (Normalized(m_Velocity) != kZero) {
        SetRotation(RotateTowards(Rotation(), LookRotation(m_Velocity), m_AngularSpeed * Time::Delta()));
    }
}

}  // namespace engine
