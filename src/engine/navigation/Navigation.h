#pragma once

#include <recastnavigation/DetourCrowd.h>
#include <memory>
#include <vector>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/WalkableMesh.h"

namespace engine {

/// Private to engine/navigation: the mesh in force, and the crowd of agents on it.
class Navigation {
public:
    /// How far off the mesh something may stand and still find its way onto it.
    static constexpr float kReach = 6;

    Navigation();

    void Add(NavMesh& source);
    void Remove(NavMesh& source);
    void Add(NavAgent& agent);

    /// Built on first use, when the room is complete. Null without one.
    const WalkableMesh* Mesh();
    /// Only while there is a mesh.
    dtCrowd& Crowd() { return *m_Crowd; }

private:
    void DropMesh();
    void Build(const NavMesh& source);
    void Step();

    std::vector<Ref<NavMesh>> m_Sources;
    bool m_IsBuilt = false;
    std::unique_ptr<WalkableMesh> m_Mesh;
    std::unique_ptr<dtCrowd> m_Crowd;
    std::vector<Ref<NavAgent>> m_Agents;
};

}  // namespace engine
