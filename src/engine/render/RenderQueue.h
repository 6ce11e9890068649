#pragma once

#include <compare>
#include <map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Shapes.h"
#include "engine/render/View.h"

namespace engine {

/// One primitive, as the mesh shader reads it.
struct MeshInstance {
    std::array<Vec4, 3> rows;  ///< Of the matrix from the shape to the world.
    Pixel color;
    Pixel flash;
    float bevel;
    float glow;
    Vec2 taper;
    Vec4 uvTransform;  ///< Tiling, then offset.
};

/// What the primitives of one draw call have in common.
struct MeshBatchKey {
    bool isTranslucent;
    Shape shape;
    bool isBevelled;
    bool isCoarse;
    const Texture* texture;

    auto operator<=>(const MeshBatchKey&) const = default;
};

using MeshBatches = std::map<MeshBatchKey, std::vector<MeshInstance>>;

/// A shape with its proportions.
struct Form {
    Shape shape = Shape::box;
    float bevel = 0;   ///< World units.
    Vec2 taper{1, 1};  ///< The top's width and depth, as fractions of the bottom's.
};

/// How a flat, see-through thing is laid over what is behind it.
struct Layering {
    bool additive = false;
    int order = 0;  ///< Higher is drawn later; within an order, nearer is. Below 0 is under see-through meshes.
};

/// Collects what one view shows, drops what lies outside it, and groups the rest into few draw calls.
class RenderQueue {
public:
    /// What the objects above a renderer do to it.
    struct Style {
        Color tint;
        Color flash = kClear;
        const Material* material = nullptr;
    };

    /// `groundHeight` is where shadows fall; without it there are none.
    RenderQueue(const View& view, std::optional<float> groundHeight) : m_View(view), m_Ground(groundHeight) {}

    const View& Eye() const { return m_View; }
    std::optional<float> GroundHeight() const { return m_Ground; }
    void SetStyle(const Style& style) { m_Style = style; }

    void AddMesh(const Form& form, const Mat4& toWorld, const Material& material, Color tint = kWhite);
    /// A sprite that reaches `right` and `up` from its centre.
    void AddSprite(const Sprite& sprite, Vec3 center, Vec3 right, Vec3 up, Color color, Layering layering);
    /// As `AddSprite`, but brought nearer by its own size, so that the floor does not cut a line through it.
    void AddHalo(const Sprite& sprite, Vec3 center, Vec3 right, Vec3 up, Color color, Layering layering);

    struct RibbonPoint {
        Vec3 position;
        float width;
        Color color;
        float u;
    };
    /// A band along the points that faces the eye. The texture's x runs along it.
    void AddRibbon(std::span<const RibbonPoint> points, const Material& material, int order);

    bool IsEmpty() const { return m_Meshes.empty() && m_Flats.empty(); }
    const MeshBatches& Meshes() const { return m_Meshes; }
    /// The flat things that go under see-through meshes, and those that go over them.
    std::pair<DrawList, DrawList> SortFlats() const;

private:
    struct Flat {
        int order;
        float depth;
        const Texture* texture;
        std::array<Vertex, 4> corners;
    };

    Pixel Shade(Color color, bool additive) const;

    View m_View;
    std::optional<float> m_Ground;
    Style m_Style;
    MeshBatches m_Meshes;
    std::vector<Flat> m_Flats;
};

}  // namespace engine
