#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/Component.h"

namespace engine {

/// Where a point stands on the mesh in force, for asking about many paths from or to it: it is looked up again only
/// when the point has moved or the mesh is another.
class NavSpot {
private:
    friend class NavMesh;

    Vec3 m_Point{0};
    uint64_t m_Mesh = 0;  ///< The serial of the mesh it was found on; 0 before the first lookup.
    bool m_IsFound = false;
    uint64_t m_Polygon = 0;
    Vec3 m_Position{0};
};

/// The ground that can be walked on, made from the solid colliders at and below its object: those on the layer
/// "Ground" carry it, and all others are not walkable. The one that was switched on last is in force.
///
/// Its queries ignore height, so that they can be asked from the air. Without a mesh nothing is in the way.
class NavMesh : public Component {
public:
    static void Describe(Fields<NavMesh>& fields);

    static std::optional<Vec3> Nearest(Vec3 point, float reach);
    /// Where the straight way leaves walkable ground, if it does.
    static std::optional<Vec3> Raycast(Vec3 from, Vec3 to);
    static bool HasPath(Vec3 from, Vec3 to);
    /// The same answer, with the two ends' places kept in `fromSpot` and `toSpot`.
    static bool HasPath(Vec3 from, NavSpot& fromSpot, Vec3 to, NavSpot& toSpot);

    float Clearance() const { return m_Clearance; }

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    float m_Clearance = 0.4f;  ///< Between a walker's centre and a wall.
};

}  // namespace engine
