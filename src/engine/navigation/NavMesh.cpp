/*
 * Answers questions about walkable ground from the mesh that `Navigation` holds in force; the
 * component itself only signs in and out there. The first question after a change of mesh may
 * build the new one. Each query decides for itself what having no mesh means.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/Navigation.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// The hero and loot can stand nearer to a wall than the mesh reaches.
constexpr float kEndReach = 1;

}  // namespace

void NavMesh::Describe(Fields<NavMesh>& fields) { fields("clearance", &NavMesh::m_Clearance); }

void NavMesh::WhenEnabled() { Use<Navigation>().Add(*this); }

void NavMesh::WhenDisabled() { Use<Navigation>().Remove(*this); }

// Empty both without a mesh and when nothing walkable lies within reach.
std::optional<Vec3> NavMesh::Nearest(Vec3 point, float reach) {
    const WalkableMesh* mesh = Use<Navigation>().Mesh();
    if (!mesh) return std::nullopt;
    const auto spot = mesh->Nearest(point, reach);
    return spot ? std::optional(spot->position) : std::nullopt;
}

std::optional<Vec3> NavMesh::Raycast(Vec3 from, Vec3 to) {
    const WalkableMesh* mesh = Use<Navigation>().Mesh();
    if (!mesh) return std::nullopt;
    const auto start = mesh->Nearest(from, Navigation::kReach);
    // A start off the mesh counts as blocked at once, so the answer is `from` itself, not empty.
    return start ? mesh->Cast(*start, to) : from;
}

bool NavMesh::HasPath(Vec3 from, Vec3 to) {
    NavSpot fromSpot, toSpot;
    return HasPath(from, fromSpot, to, toSpot);
}

bool NavMesh::HasPath(Vec3 from, NavSpot& fromSpot, Vec3 to, NavSpot& toSpot) {
    const WalkableMesh* mesh = Use<Navigation>().Mesh();
    if (!mesh) return true;
    const auto place = [mesh](Vec3 point, NavSpot& spot) -> std::optional<WalkableMesh::Spot> {
        // A polygon number means something only on its own mesh, hence the serial. The point is
        // compared exactly, and a failed lookup is remembered as well.
        if (spot.m_Mesh != mesh->Serial() || spot.m_Point != point) {
            const auto found = mesh->Nearest(point, kEndReach);
            spot.m_Point = point;
            spot.m_Mesh = mesh->Serial();
            spot.m_IsFound = found.has_value();
            spot.m_Polygon = found ? found->polygon : 0;
            spot.m_Position = found ? found->position : Vec3(0);
        }
        if (!spot.m_IsFound) return std::nullopt;
        return WalkableMesh::Spot{static_cast<dtPolyRef>(spot.m_Polygon), spot.m_Position};
    };
    const auto start = place(from, fromSpot);
    // Returns before `toSpot` is looked up, which then keeps its earlier content.
    if (!start) return false;
    const auto end = place(to, toSpot);
    return end && mesh->HasPath(*start, *end);
}

}  // namespace engine
