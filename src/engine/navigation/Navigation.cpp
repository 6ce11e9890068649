/*
 * Owns the walkable mesh and the crowd that moves on it. Switching sources only drops both; `Mesh`
 * builds them again when next asked. `Step` then runs the agents through the crowd once per tick.
 */
#include "engine/navigation/Navigation.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr int kMaxAgents = 256;
constexpr float kMaxAgentRadius = 1.5f;

Footprint FootprintOf(const Collider& collider) {
    const Vec3 half = collider.WorldGeometry().halfSize;
    const Pose pose = collider.WorldPose();
    // Corners of the top face, in order round its edge. Half sizes of 2 and 1, unrotated at the
    // origin, give (-2, -1), (-2, 1), (2, 1), (2, -1) in x and z.
    const auto corner = [&](float x, float z) { return pose.position + pose.rotation * (half * Vec3(x, 1, z)); };
    return {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)};
}

}  // namespace

Navigation::Navigation() {
    World::Current().On(Phase::Agents, [this] { Step(); });
}

void Navigation::Add(NavMesh& source) {
    m_Sources.push_back(source);
    DropMesh();
}

void Navigation::Remove(NavMesh& source) {
    // Only the last source is in force, so removing an earlier one leaves the mesh alone. Must be
    // checked before the erase.
    if (m_Sources.back() == &source) DropMesh();
    std::erase(m_Sources, &source);
}

void Navigation::Add(NavAgent& agent) {
    // An agent switched off and on between two steps is still listed and must not be entered
    // twice.
    if (!std::exchange(agent.m_IsListed, true)) m_Agents.push_back(agent);
}

// Agents leave first, while the crowd still exists, and the crowd goes before the mesh it was set
// up with.
void Navigation::DropMesh() {
    for (NavAgent* agent : m_Agents) {
        if (agent) agent->LeaveCrowd(*this);
    }
    m_Crowd.reset();
    m_Mesh.reset();
    m_IsBuilt = false;
}

const WalkableMesh* Navigation::Mesh() {
    // The flag is set even when the build yields no mesh, so a failure is not repeated on every
    // query.
    if (!std::exchange(m_IsBuilt, true) && !m_Sources.empty()) Build(*m_Sources.back());
    return m_Mesh.get();
}

void Navigation::Build(const NavMesh& source) {
    const int ground = Layers::Index("Ground");
    std::vector<Footprint> floors, obstacles;
    for (const Collider* collider : source.GetObject().GetComponentsInChildren<Collider>()) {
        if (collider->IsTrigger() || !collider->IsEnabled()) continue;
        (collider->GetObject().Layer() == ground ? floors : obstacles).push_back(FootprintOf(*collider));
    }
    m_Mesh = WalkableMesh::Build(floors, obstacles, source.Clearance());
    if (!m_Mesh) return;
    m_Crowd = std::make_unique<dtCrowd>();
    if (!m_Crowd->init(kMaxAgents, kMaxAgentRadius, &m_Mesh->Detour())) throw std::bad_alloc();
}

void Navigation::Step() {
    // Clears `m_IsListed` on agents that are off, so that `Add` can list them again.
    std::erase_if(m_Agents,
                  [](NavAgent* agent) { return !agent || !(agent->m_IsListed = agent->IsActiveAndEnabled()); });
    if (m_Agents.empty() || Time::Delta() == 0 || !Mesh()) return;
    // All agents steer before the single update, so the crowd weighs everyone's new velocity
    // together.
    for (NavAgent* agent : m_Agents) agent->Steer(*this);
    m_Crowd->update(Time::Delta(), nullptr);
    for (NavAgent* agent : m_Agents) agent->FollowCrowd(*this);
}

}  // namespace engine
