#pragma once

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Math.h"

/// Private to engine/navigation: all that speaks to Recast and to Detour's queries.
namespace engine {

/// The outline of a collider seen from above, at the height of its top.
using Footprint = std::array<Vec3, 4>;

/// The ground of one room that a walker's centre can stand on.
class WalkableMesh {
public:
    struct Spot {
        dtPolyRef polygon;
        Vec3 position;
    };
    struct Path {
        std::vector<Vec3> corners;  ///< From the first turn to the end.
        bool isComplete = false;    ///< Otherwise it ends as near as one can get.
    };

    /// Keeps `clearance` away from the obstacles and the floors' edges. Empty when no ground is left.
    static std::unique_ptr<WalkableMesh> Build(std::span<const Footprint> floors, std::span<const Footprint> obstacles,
                                               float clearance);

    /// The nearest spot that is at most `reach` away on the ground plane.
    std::optional<Spot> Nearest(Vec3 point, float reach) const;
    /// Where the straight line leaves the mesh, if it does.
    std::optional<Vec3> Cast(const Spot& from, Vec3 to) const;
    Path FindPath(const Spot& from, const Spot& to) const;
    /// Whether `FindPath` would be complete, found without a search where the mesh is small enough for its search
    /// never to be cut short.
    bool HasPath(const Spot& from, const Spot& to) const;
    /// Different for every mesh built during the run.
    uint64_t Serial() const { return m_Serial; }

    dtNavMesh& Detour() { return m_Mesh; }

private:
    /// Numbers the polygons' islands: the polygons that links join share one.
    void FindIslands();

    uint64_t m_Serial = 0;
    /// By polygon, while the whole mesh fits into one search; empty otherwise.
    std::vector<int> m_Islands;
    dtNavMesh m_Mesh;
    dtNavMeshQuery m_Query;
    dtQueryFilter m_Filter;
};

}  // namespace engine
