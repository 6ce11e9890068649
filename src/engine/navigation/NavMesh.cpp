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
    return start ? mesh->Cast(*start, to) : from;
}

bool NavMesh::HasPath(Vec3 from, Vec3 to) {
    const WalkableMesh* mesh = Use<Navigation>().Mesh();
    if (!mesh) return true;
    const auto start = mesh->Nearest(from, kEndReach);
    const auto end = mesh->Nearest(to, kEndReach);
    return start && end && mesh->FindPath(*start, *end).isComplete;
}

}  // namespace engine
