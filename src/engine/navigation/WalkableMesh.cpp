/*
 * Turns outlines of floors and obstacles into a Detour navigation mesh and answers queries on it.
 * Building goes one way: the floors are rasterized into cells, obstacles are blanked out, the
 * ground is shrunk by the clearance, and what remains becomes polygons in a single Detour tile.
 * Queries work on spots, each a polygon reference with a position, which Nearest supplies for a
 * free point. Such a reference belongs to the mesh that gave it out. Small meshes also get their
 * islands numbered once, so that HasPath can compare two numbers instead of searching.
 */
#include "engine/navigation/WalkableMesh.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <stdexcept>
#include <utility>

namespace engine {
namespace {

constexpr float kCellSize = 0.25f;
constexpr float kCellHeight = 0.05f;
// 20 cells of 0.05 make 1 unit of free height that ground needs above it.
constexpr int kHeadroomCells = 20;
// 4 cells of 0.05 let a walker step up or down 0.2 units between neighbouring cells.
constexpr int kStepCells = 4;
constexpr int kSmallestIslandCells = 2;
// Regions below 400 cells, 25 square units at this cell size, are merged into a neighbour where
// possible.
constexpr int kMergedRegionCells = 400;
constexpr float kOutlineErrorCells = 0.9f;
/// Drones and jumping enemies ask about the ground from above it.
constexpr float kVerticalReach = 6;
/// A line that ends on the mesh's very edge has not left it.
constexpr float kEdgeTolerance = 0.05f;
// FindPath's buffers have these fixed sizes, and FindIslands relies on the polygon and node limits
// to tell whether a search can cover the whole mesh.
constexpr int kMaxPathPolygons = 256;
constexpr int kMaxPathCorners = 32;
constexpr int kMaxSearchNodes = 2048;

// Recast's objects have their own free functions, so the deleter is a plain function pointer that
// is given along with the object.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Recast and Detour report failure by their return value; throwing here lets the Owned pointers
// release whatever the earlier steps made.
void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("the navigation mesh could not be built");
}

// Needs at least one floor, since the bounds start from the first corner of the first; Build
// returns before this when there is none.
Owned<rcCompactHeightfield> Rasterize(rcContext& context, std::span<const Footprint> floors) {
    Vec3 low = floors[0][0];
    Vec3 high = low;
    for (const Footprint& floor : floors) {
        for (const Vec3& corner : floor) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
    }
    // A surface is rounded up to the top of its cell, which this puts at the floor's own height.
    low.y -= kCellHeight;
    high.y += kCellHeight;
    int width = 0;
    int depth = 0;
    rcCalcGridSize(&low.x, &high.x, kCellSize, &width, &depth);

    rcHeightfield field;
    Require(rcCreateHeightfield(&context, field, width, depth, &low.x, &high.x, kCellSize, kCellHeight));
    // Each outline is split along its a-c diagonal into two triangles. The area is passed as
    // walkable outright, so no slope is tested.
    for (const auto& [a, b, c, d] : floors) {
        Require(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, RC_WALKABLE_AREA, field, kStepCells));
        Require(rcRasterizeTriangle(&context, &a.x, &c.x, &d.x, RC_WALKABLE_AREA, field, kStepCells));
    }
    Owned<rcCompactHeightfield> ground(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    // This step applies the limits on headroom and steps: ground with a floor less than 1 unit
    // above it drops out, and neighbouring cells connect if they differ by at most 0.2 units.
    Require(rcBuildCompactHeightfield(&context, kHeadroomCells, kStepCells, field, *ground));
    return ground;
}

Owned<rcPolyMesh> Polygonize(rcContext& context, rcCompactHeightfield& ground) {
    // Monotone partitioning needs no distance field, so none is built beforehand.
    Require(rcBuildRegionsMonotone(&context, ground, 0, kSmallestIslandCells, kMergedRegionCells));
    Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, ground, kOutlineErrorCells, 0, *outlines));
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    // Without outlines the mesh stays at zero polygons, which Build takes as no ground left rather
    // than as a failure.
    if (outlines->nconts > 0) Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
    return polygons;
}

void Load(dtNavMesh& mesh, const rcPolyMesh& polygons) {
    // A default query filter passes a polygon only if it has at least one flag set, so each gets a
    // 1; with 0 the searches would ignore it.
    const std::vector<unsigned short> flags(polygons.npolys, 1);
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = flags.data();
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = kCellSize;
    params.ch = kCellHeight;
    params.walkableClimb = kStepCells * kCellHeight;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size));
    // With this flag the mesh takes over the data and frees it together with the tile.
    Require(dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA)));
}

/// Detour's own search weighs height as much as distance, which misleads it when asked from the air.
class NearestSearch : public dtPolyQuery {
public:
    // The reach serves as the first distance to beat, so anything farther away is refused from the
    // start.
    NearestSearch(const dtNavMeshQuery& query, Vec3 point, float reach)
        : m_Query(query), m_Point(point), m_Distance(reach) {}

    // Detour may hand over the candidates in several batches, so the best one is kept in members
    // between calls.
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
        for (const dtPolyRef polygon : std::span(polygons, count)) {
            Vec3 position;
            m_Query.closestPointOnPoly(polygon, &m_Point.x, &position.x, nullptr);
            // Height is left out: for a point 5 units above a polygon the distance is 0, and this
            // polygon beats one that is level with the point but 1 unit aside.
            const float distance = Length(Flat(position - m_Point));
            // At equal distance the later polygon replaces the earlier one.
            if (distance > m_Distance) continue;
            m_Distance = distance;
            found = {polygon, position};
        }
    }

    std::optional<WalkableMesh::Spot> found;

private:
    const dtNavMeshQuery& m_Query;
    Vec3 m_Point;
    // The reach at first, then the distance of the best spot so far.
    float m_Distance;
};

}  // namespace

std::unique_ptr<WalkableMesh> WalkableMesh::Build(std::span<const Footprint> floors,
                                                  std::span<const Footprint> obstacles, float clearance) {
    if (floors.empty()) return nullptr;
    rcContext context(false);
    const auto ground = Rasterize(context, floors);
    // Obstacles are marked before the erosion, so that it keeps the clearance around them as well
    // as along the floors' edges. The height range is that of the whole ground, so an obstacle
    // blocks its outline at every level.
    for (const Footprint& obstacle : obstacles) {
        rcMarkConvexPolyArea(&context, &obstacle[0].x, obstacle.size(), ground->bmin[1], ground->bmax[1], RC_NULL_AREA,
                             *ground);
    }
    // The clearance is rounded up to whole cells: 0.6 / 0.25 = 2.4 becomes 3 cells, or 0.75 units.
    Require(rcErodeWalkableArea(&context, static_cast<int>(std::ceil(clearance / kCellSize)), *ground));
    const auto polygons = Polygonize(context, *ground);
    if (polygons->npolys == 0) return nullptr;

    auto mesh = std::make_unique<WalkableMesh>();
    Load(mesh->m_Mesh, *polygons);
    // The query keeps a pointer to the mesh beside it, so the mesh must be loaded first and both
    // must stay at one address, as they do inside this heap object.
    Require(dtStatusSucceed(mesh->m_Query.init(&mesh->m_Mesh, kMaxSearchNodes)));
    static uint64_t built = 0;
    // Counting starts at 1, which leaves 0 to a mesh that did not come from here.
    mesh->m_Serial = ++built;
    mesh->FindIslands();
    return mesh;
}

// Flood fill over the links between polygons. An island's number is the index of its first
// polygon: if 0 links to 2 and 1 links to 3, the result is 0, 1, 0, 1.
void WalkableMesh::FindIslands() {
    // Detour makes only the const overload of getTile public.
    const dtMeshTile* tile = std::as_const(m_Mesh).getTile(0);
    const int count = tile && tile->header ? tile->header->polyCount : 0;
    // A search of a larger mesh may end before it has met every polygon, so it answers for itself.
    if (count == 0 || count > kMaxPathPolygons || count > kMaxSearchNodes) return;
    m_Islands.assign(count, -1);
    std::vector<int> open;
    for (int first = 0; first < count; ++first) {
        if (m_Islands[first] >= 0) continue;
        m_Islands[first] = first;
        open.push_back(first);
        while (!open.empty()) {
            const dtPoly& polygon = tile->polys[open.back()];
            open.pop_back();
            for (unsigned int link = polygon.firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
                const unsigned int next = m_Mesh.decodePolyIdPoly(tile->links[link].ref);
                // A polygon is numbered when it is pushed, not when it is popped, so it enters the
                // list once even if several neighbours link to it.
                if (std::cmp_less(next, count) && m_Islands[next] < 0) {
                    m_Islands[next] = first;
                    open.push_back(static_cast<int>(next));
                }
            }
        }
    }
}

bool WalkableMesh::HasPath(const Spot& from, const Spot& to) const {
    // No islands means that the mesh was too large for them, so a real search decides.
    if (m_Islands.empty()) return FindPath(from, to).isComplete;
    const unsigned int start = m_Mesh.decodePolyIdPoly(from.polygon), end = m_Mesh.decodePolyIdPoly(to.polygon);
    // An index outside the islands counts as having no path.
    return std::cmp_less(start, m_Islands.size()) && std::cmp_less(end, m_Islands.size()) &&
           m_Islands[start] == m_Islands[end];
}

std::optional<WalkableMesh::Spot> WalkableMesh::Nearest(Vec3 point, float reach) const {
    // The box picks out candidates and is wider than the reach at its corners: with a reach of 6,
    // a corner lies about 8.5 away. NearestSearch then applies the true distance.
    const Vec3 halfSize{reach, kVerticalReach, reach};
    NearestSearch search(m_Query, point, reach);
    m_Query.queryPolygons(&point.x, &halfSize.x, &m_Filter, &search);
    return search.found;
}

std::optional<Vec3> WalkableMesh::Cast(const Spot& from, Vec3 to) const {
    // Levelling the target with the start makes the tolerance below a distance on the ground
    // plane.
    to.y = from.position.y;
    dtRaycastHit hit{};
    m_Query.raycast(from.polygon, &from.position.x, &to.x, &m_Filter, 0, &hit);
    const Vec3 stop = Lerp(from.position, to, hit.t);
    if (Distance(stop, to) <= kEdgeTolerance) return std::nullopt;
    return stop;
}

WalkableMesh::Path WalkableMesh::FindPath(const Spot& from, const Spot& to) const {
    // A clear line needs no search: the target itself is the only corner.
    if (!Cast(from, to.position)) return {{to.position}, true};

    std::array<dtPolyRef, kMaxPathPolygons> polygons;
    int polygonCount = 0;
    // If the target cannot be reached, Detour gives the polygons towards the nearest one it met,
    // which the comparison of the last polygon below turns into an incomplete path.
    m_Query.findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &m_Filter, polygons.data(),
                     &polygonCount, kMaxPathPolygons);
    if (polygonCount == 0) return {};

    std::array<Vec3, kMaxPathCorners> corners;
    int cornerCount = 0;
    m_Query.findStraightPath(&from.position.x, &to.position.x, polygons.data(), polygonCount, &corners[0].x, nullptr,
                             nullptr, &cornerCount, kMaxPathCorners);
    // Detour lists the start as the first corner. From start, turn and end, the caller gets turn
    // and end; a lone corner is kept so that the path is not empty.
    const int first = cornerCount > 1 ? 1 : 0;
    return {{corners.begin() + first, corners.begin() + cornerCount}, polygons[polygonCount - 1] == to.polygon};
}

}  // namespace engine
