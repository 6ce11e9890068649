#include "engine/render/Shapes.h"

namespace engine {
namespace {

constexpr int kRoundSides = 12;
constexpr int kCoarseRoundSides = 10;
constexpr int kRingSides = 20;
constexpr int kCoarseRingSides = 12;
constexpr float kSampleBevel = 0.05f;  ///< Any small bevel gives the faces their directions.
constexpr float kSamePoint = 1e-5f;    ///< Corners this close, worked out along different ways, are one.

struct Corner {
    Vec3 position;
    Vec3 inset;

    Vec3 Sample() const { return position + inset * kSampleBevel; }
};

/// A point of the outline that is spun round the y axis.
struct OutlinePoint {
    float radius;
    float y;
    Vec2 inset;  ///< Outwards and upwards.
};

/// Each face shows the whole texture, upright for someone who looks at it; the top reads from the south.
Vec2 ProjectUv(Vec3 point, Vec3 normal) {
    const Vec3 lean = glm::abs(normal);
    if (lean.y >= lean.x && lean.y >= lean.z) return {0.5f + point.x, 0.5f - point.z};
    if (lean.x > lean.z) return {0.5f + point.z * glm::sign(normal.x), 0.5f - point.y};
    return {0.5f - point.x * glm::sign(normal.z), 0.5f - point.y};
}

class ShapeBuilder {
public:
    /// A flat convex face, turned towards `outside`.
    void Face(std::vector<Corner> corners, Vec3 outside, bool isBevel = false) {
        Vec3 normal = kZero;
        for (size_t i = 0; i < corners.size(); ++i) {
            normal += Cross(corners[i].Sample(), corners[(i + 1) % corners.size()].Sample());
        }
        if (Dot(normal, outside) < 0) {
            std::ranges::reverse(corners);
            normal = -normal;
        }
        m_Faces.push_back({std::move(corners), glm::normalize(normal), isBevel});
    }

    /// A face of a convex shape that holds the point `inside`.
    void OuterFace(std::vector<Corner> corners, Vec3 inside = kZero, bool isBevel = false) {
        const Vec3 outside = corners[0].Sample() - inside;
        Face(std::move(corners), outside, isBevel);
    }

    /// Spins an outline that climbs the shape's outer side.
    void Lathe(int sides, const std::vector<OutlinePoint>& outline) {
        for (size_t i = 1; i < outline.size(); ++i) Band(sides, outline[i - 1], outline[i]);
    }

    ShapeGeometry Take(bool isTextured) { return isTextured ? TakeApart() : TakeShared(); }

private:
    struct Polygon {
        std::vector<Corner> corners;
        Vec3 normal;
        bool isBevel;

        ShapeVertex VertexAt(int corner) const {
            const auto& [position, inset] = corners[corner];
            return {position, normal, inset, isBevel ? 1.f : 0.f, ProjectUv(position, normal)};
        }
    };

    /// Each face with corners of its own, for a texture, whose place on a corner depends on the face.
    ShapeGeometry TakeApart() const {
        ShapeGeometry geometry;
        for (const Polygon& face : m_Faces) {
            const int first = std::ssize(geometry.vertices);
            for (int corner = 0; corner < std::ssize(face.corners); ++corner) {
                geometry.vertices.push_back(face.VertexAt(corner));
            }
            AddFan(geometry, face, 0, [&](int corner) { return first + corner; });
        }
        return geometry;
    }

    /// Neighbouring faces share the corners where they meet, which saves most of the vertices. What a face shows
    /// comes from its triangles' last corners alone, so that each face owns one corner at least, and all its
    /// triangles end there.
    ShapeGeometry TakeShared() const {
        std::vector<Corner> points;
        std::vector<std::vector<int>> facePoints;
        for (const Polygon& face : m_Faces) {
            std::vector<int>& ids = facePoints.emplace_back();
            for (const Corner& corner : face.corners) {
                const auto same = std::ranges::find_if(points, [&](const Corner& point) {
                    return Distance(point.position, corner.position) < kSamePoint &&
                           Distance(point.inset, corner.inset) < kSamePoint;
                });
                ids.push_back(static_cast<int>(same - points.begin()));
                if (same == points.end()) points.push_back(corner);
            }
        }
        const std::vector<int> owners = MatchPointsToFaces(facePoints, std::ssize(points));

        ShapeGeometry geometry;
        std::vector<int> pointVertices(points.size());
        for (int point = 0; point < std::ssize(points); ++point) {
            // A corner that no face owns shows nothing of its own: any face that meets there lends it a normal.
            int owner = owners[point];
            for (int face = 0; owner < 0; ++face) {
                if (std::ranges::find(facePoints[face], point) != facePoints[face].end()) owner = face;
            }
            const auto corner = std::ranges::find(facePoints[owner], point) - facePoints[owner].begin();
            pointVertices[point] = std::ssize(geometry.vertices);
            geometry.vertices.push_back(m_Faces[owner].VertexAt(static_cast<int>(corner)));
        }
        for (int face = 0; face < std::ssize(m_Faces); ++face) {
            const std::vector<int>& ids = facePoints[face];
            int owned = static_cast<int>(std::ranges::find(owners, face) - owners.begin());
            auto apex = std::ranges::find(ids, owned) - ids.begin();
            if (apex == std::ssize(ids)) {
                // More faces than points: this one has a copy of a corner for itself.
                apex = 0;
                owned = -1 - face;
            }
            AddFan(geometry, m_Faces[face], static_cast<int>(apex), [&](int corner) {
                if (corner != apex || owned >= 0) return pointVertices[ids[corner]];
                geometry.vertices.push_back(m_Faces[face].VertexAt(corner));
                return static_cast<int>(std::ssize(geometry.vertices) - 1);
            });
        }
        return geometry;
    }

    /// Gives as many faces as it can a point of their own, by augmenting paths. Answers each point's face, or -1.
    static std::vector<int> MatchPointsToFaces(const std::vector<std::vector<int>>& facePoints, int pointCount) {
        std::vector<int> owners(pointCount, -1);
        std::vector<bool> isVisited;
        const std::function<bool(int)> claim = [&](int face) {
            for (const int point : facePoints[face]) {
                if (isVisited[point]) continue;
                isVisited[point] = true;
                if (owners[point] < 0 || claim(owners[point])) {
                    owners[point] = face;
                    return true;
                }
            }
            return false;
        };
        for (int face = 0; face < std::ssize(facePoints); ++face) {
            isVisited.assign(pointCount, false);
            claim(face);
        }
        return owners;
    }

    /// Cuts a convex face into triangles that all end at its corner `apex`, wound as the face is.
    template <class VertexOf>
    static void AddFan(ShapeGeometry& geometry, const Polygon& face, int apex, VertexOf vertexOf) {
        const int count = std::ssize(face.corners);
        const int last = vertexOf(apex);
        for (int i = 1; i + 1 < count; ++i) {
            for (const int vertex : {vertexOf((apex + i) % count), vertexOf((apex + i + 1) % count), last}) {
                geometry.indices.push_back(static_cast<uint16_t>(vertex));
            }
        }
    }

    static Vec3 Spoke(float side, int sides) {
        const float angle = 2 * kPi * side / sides;
        return {std::sin(angle), 0, std::cos(angle)};
    }

    static Corner Spin(const OutlinePoint& point, int side, int sides) {
        const Vec3 spoke = Spoke(side, sides);
        return {spoke * point.radius + kUp * point.y, spoke * point.inset.x + kUp * point.inset.y};
    }

    void Band(int sides, const OutlinePoint& from, const OutlinePoint& to) {
        const Vec2 rise = Vec2(to.radius - from.radius, to.y - from.y) + (to.inset - from.inset) * kSampleBevel;
        if (from.y == to.y && (from.radius == 0 || to.radius == 0)) {
            std::vector<Corner> cap;
            for (int side = 0; side < sides; ++side) cap.push_back(Spin(from.radius > 0 ? from : to, side, sides));
            return Face(std::move(cap), kUp * -rise.x);
        }
        const bool isBevel = from.radius == to.radius && from.y == to.y;
        for (int side = 0; side < sides; ++side) {
            std::vector<Corner> corners{Spin(from, side, sides), Spin(to, side, sides)};
            if (to.radius > 0) corners.push_back(Spin(to, side + 1, sides));
            if (from.radius > 0) corners.push_back(Spin(from, side + 1, sides));
            Face(std::move(corners), Spoke(side + 0.5f, sides) * rise.y - kUp * rise.x, isBevel);
        }
    }

    std::vector<Polygon> m_Faces;
};

/// The vertex that the box's face across `axis` has at a corner. Without a bevel the faces meet there.
Corner BoxCorner(Vec3 signs, int axis, bool bevelled = true) {
    Vec3 inset = -signs;
    inset[axis] = 0;
    return {signs * 0.5f, bevelled ? inset : kZero};
}

void AddBox(ShapeBuilder& shape, bool bevelled) {
    for (int axis = 0; axis < 3; ++axis) {
        const int next = (axis + 1) % 3;
        const auto at = [&](float a, float b, float c, int face) {
            Vec3 signs;
            signs[axis] = a;
            signs[next] = b;
            signs[(axis + 2) % 3] = c;
            return BoxCorner(signs, face, bevelled);
        };
        for (float a : {-1.f, 1.f}) {
            shape.OuterFace({at(a, -1, -1, axis), at(a, -1, 1, axis), at(a, 1, 1, axis), at(a, 1, -1, axis)});
            if (!bevelled) continue;
            for (float b : {-1.f, 1.f}) {
                shape.OuterFace({at(a, b, -1, axis), at(a, b, 1, axis), at(a, b, 1, next), at(a, b, -1, next)}, kZero,
                                true);
            }
        }
    }
    for (int corner = 0; bevelled && corner < 8; ++corner) {
        const Vec3 signs(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        shape.OuterFace({BoxCorner(signs, 0), BoxCorner(signs, 1), BoxCorner(signs, 2)}, kZero, true);
    }
}

/// An icosahedron with each face cut into four, unless it is coarse.
void AddBall(ShapeBuilder& shape, bool coarse) {
    const auto onBall = [](Vec3 direction) { return Corner{glm::normalize(direction) * 0.5f}; };
    const auto addQuartered = [&](Vec3 a, Vec3 b, Vec3 c) {
        if (coarse) return shape.OuterFace({onBall(a), onBall(b), onBall(c)});
        const Corner ab = onBall(a + b), bc = onBall(b + c), ca = onBall(c + a);
        shape.OuterFace({onBall(a), ab, ca});
        shape.OuterFace({onBall(b), bc, ab});
        shape.OuterFace({onBall(c), ca, bc});
        shape.OuterFace({ab, bc, ca});
    };
    const auto belt = [](int step) {
        return glm::normalize(Vec3(std::sin(step * kPi / 5), step % 2 ? -0.5f : 0.5f, std::cos(step * kPi / 5)));
    };
    for (int step = 0; step < 10; ++step) {
        addQuartered(belt(step), belt(step + 1), belt(step + 2));
        addQuartered(belt(step), step % 2 ? -kUp : kUp, belt(step + 2));
    }
}

void AddPrism(ShapeBuilder& shape, int sides, bool bevelled) {
    if (!bevelled) return shape.Lathe(sides, {{0, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {0, 0.5f}});
    shape.Lathe(sides, {{0, -0.5f},
                        {0.5f, -0.5f, {-1, 0}},
                        {0.5f, -0.5f, {0, 1}},
                        {0.5f, 0.5f, {0, -1}},
                        {0.5f, 0.5f, {-1, 0}},
                        {0, 0.5f}});
}

/// A ramp, high at the back and sharp at the front.
void AddWedge(ShapeBuilder& shape) {
    const Vec3 inside{0, -0.25f, -0.25f};
    const auto side = [](float x) {
        return std::vector<Corner>{{{x, -0.5f, -0.5f}}, {{x, 0.5f, -0.5f}}, {{x, -0.5f, 0.5f}}};
    };
    const auto left = side(-0.5f), right = side(0.5f);
    shape.OuterFace(left, inside);
    shape.OuterFace(right, inside);
    for (int i = 0; i < 3; ++i) shape.OuterFace({left[i], right[i], right[(i + 1) % 3], left[(i + 1) % 3]}, inside);
}

/// A square that is seen from both sides.
void AddSheet(ShapeBuilder& shape, Vec3 along) {
    const Vec3 x = kRight * 0.5f, y = along * 0.5f;
    for (float side : {-1.f, 1.f}) shape.Face({{-x - y}, {-x + y}, {x + y}, {x - y}}, Cross(x, y) * side);
}

}  // namespace

bool TakesBevel(Shape shape) { return shape == Shape::box || shape == Shape::cylinder || shape == Shape::hex; }

bool HasCoarseForm(Shape shape) {
    return shape == Shape::ball || shape == Shape::dome || shape == Shape::cylinder || shape == Shape::ring;
}

float CoarseBelow(Shape shape) {
    // A ball's coarse form has a quarter of the faces, a round shape's loses only a few of its sides.
    return shape == Shape::ball ? 0.02f : 0.03f;
}

ShapeGeometry BuildShape(Shape shape, bool bevelled, bool coarse, bool textured) {
    ShapeBuilder builder;
    switch (shape) {
        case Shape::box: AddBox(builder, bevelled); break;
        case Shape::ball: AddBall(builder, coarse); break;
        case Shape::dome:
            builder.Lathe(coarse ? kCoarseRoundSides : kRoundSides,
                          {{0, -0.5f}, {0.5f, -0.5f}, {0.45f, -0.05f}, {0.28f, 0.33f}, {0, 0.5f}});
            break;
        case Shape::cylinder: AddPrism(builder, coarse ? kCoarseRoundSides : kRoundSides, bevelled); break;
        case Shape::hex: AddPrism(builder, 6, bevelled); break;
        case Shape::cone: builder.Lathe(8, {{0, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}}); break;
        case Shape::gem: builder.Lathe(4, {{0, -0.5f}, {0.5f, 0}, {0, 0.5f}}); break;
        case Shape::wedge: AddWedge(builder); break;
        case Shape::ring:
            // The bevel is the thickness of the wall.
            builder.Lathe(coarse ? kCoarseRingSides : kRingSides,
                          {{0.5f, -0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f, {-1, 0}}, {0.5f, -0.5f, {-1, 0}}, {0.5f, -0.5f}});
            break;
        case Shape::quad: AddSheet(builder, kUp); break;
        case Shape::plane: AddSheet(builder, kForward); break;
    }
    return builder.Take(textured);
}

}  // namespace engine
