#include "engine/render/Shapes.h"

namespace engine {
namespace {

constexpr int kRoundSides = 12;
constexpr int kRingSides = 20;
constexpr float kSampleBevel = 0.05f;  ///< Any small bevel gives the faces their directions.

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
        normal = glm::normalize(normal);
        const int first = std::ssize(m_Geometry.vertices);
        for (const auto& [position, inset] : corners) {
            m_Geometry.vertices.push_back({position, normal, inset, isBevel ? 1.f : 0.f, ProjectUv(position, normal)});
        }
        for (int i = 2; i < std::ssize(corners); ++i) {
            for (int index : {0, i - 1, i}) m_Geometry.indices.push_back(static_cast<uint16_t>(first + index));
        }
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

    ShapeGeometry Take() { return std::move(m_Geometry); }

private:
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

    ShapeGeometry m_Geometry;
};

/// The vertex that the box's face across `axis` has at a corner.
Corner BoxCorner(Vec3 signs, int axis) {
    Vec3 inset = -signs;
    inset[axis] = 0;
    return {signs * 0.5f, inset};
}

void AddBox(ShapeBuilder& shape, bool bevelled) {
    for (int axis = 0; axis < 3; ++axis) {
        const int next = (axis + 1) % 3;
        const auto at = [&](float a, float b, float c, int face) {
            Vec3 signs;
            signs[axis] = a;
            signs[next] = b;
            signs[(axis + 2) % 3] = c;
            return BoxCorner(signs, face);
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

bool HasCoarseForm(Shape shape) { return shape == Shape::ball; }

ShapeGeometry BuildShape(Shape shape, bool bevelled, bool coarse) {
    ShapeBuilder builder;
    switch (shape) {
        case Shape::box: AddBox(builder, bevelled); break;
        case Shape::ball: AddBall(builder, coarse); break;
        case Shape::dome:
            builder.Lathe(kRoundSides, {{0, -0.5f}, {0.5f, -0.5f}, {0.45f, -0.05f}, {0.28f, 0.33f}, {0, 0.5f}});
            break;
        case Shape::cylinder: AddPrism(builder, kRoundSides, bevelled); break;
        case Shape::hex: AddPrism(builder, 6, bevelled); break;
        case Shape::cone: builder.Lathe(8, {{0, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}}); break;
        case Shape::gem: builder.Lathe(4, {{0, -0.5f}, {0.5f, 0}, {0, 0.5f}}); break;
        case Shape::wedge: AddWedge(builder); break;
        case Shape::ring:
            // The bevel is the thickness of the wall.
            builder.Lathe(kRingSides,
                          {{0.5f, -0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f, {-1, 0}}, {0.5f, -0.5f, {-1, 0}}, {0.5f, -0.5f}});
            break;
        case Shape::quad: AddSheet(builder, kUp); break;
        case Shape::plane: AddSheet(builder, kForward); break;
    }
    return builder.Take();
}

}  // namespace engine
