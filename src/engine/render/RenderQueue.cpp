#include "engine/render/RenderQueue.h"

#include "engine/render/Screen.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// World sprites swell and shrink all the time; a few sizes of their pixels are enough.
constexpr float kMagnifiedSpriteScale = 2;
constexpr float kWidestBevel = 0.45f;  ///< Of a shape's thinnest side.

/// How far a band's point may stray from the straight line between its neighbours, as a share of its width, and its
/// colour and texture from what the line gives it, and still be left out.
constexpr float kStraightEnough = 0.04f;
/// A piece of a band whose ends differ more in width bends the texture's cross-section, as its two triangles
/// interpolate differently.
constexpr float kNarrowestEnd = 0.6f;

/// Whether the line from `a` to `b` gives `m` its place, width, colour and texture.
bool IsOnTheLine(const RenderQueue::RibbonPoint& a, const RenderQueue::RibbonPoint& b,
                 const RenderQueue::RibbonPoint& m) {
    const Vec3 line = b.position - a.position;
    const float length = SqrLength(line);
    if (length == 0 || std::min(a.width, b.width) < kNarrowestEnd * std::max(a.width, b.width)) return false;
    const float t = Dot(m.position - a.position, line) / length;
    if (t <= 0 || t >= 1) return false;
    const Color color = Lerp(a.color, b.color, t);
    const float colorOff = std::max({std::abs(color.r - m.color.r), std::abs(color.g - m.color.g),
                                     std::abs(color.b - m.color.b), std::abs(color.a - m.color.a)});
    return Distance(a.position + line * t, m.position) <= kStraightEnough * m.width &&
           std::abs(Lerp(a.width, b.width, t) - m.width) <= kStraightEnough * m.width &&
           std::abs(Lerp(a.u, b.u, t) - m.u) <= kStraightEnough && colorOff <= kStraightEnough / 4;
}

/// Leaves out the points that add pieces to a band and nothing to what it shows: a shot's trail is mostly straight.
std::vector<RenderQueue::RibbonPoint> Straightened(std::span<const RenderQueue::RibbonPoint> points) {
    std::vector<RenderQueue::RibbonPoint> kept{points.front()};
    size_t from = 0;
    for (size_t to = 2; to < points.size(); ++to) {
        for (size_t between = from + 1; between < to; ++between) {
            if (IsOnTheLine(points[from], points[to], points[between])) continue;
            from = to - 1;
            kept.push_back(points[from]);
            break;
        }
    }
    kept.push_back(points.back());
    return kept;
}

float FitBevel(const Form& form, Vec3 size) {
    if (form.shape == Shape::ring) return std::min(form.bevel, std::min(size.x, size.z) / 2);
    return TakesBevel(form.shape) ? std::min(form.bevel, std::min({size.x, size.y, size.z}) * kWidestBevel) : 0;
}

}  // namespace

Pixel RenderQueue::Shade(Color color, bool additive) const {
    return additive ? Pixel::Additive(color * m_Style.tint) : Pixel::From(color * m_Style.tint);
}

void RenderQueue::AddMesh(const Form& form, const Mat4& toWorld, const Material& own, Color tint) {
    const Vec3 x = toWorld[0], y = toWorld[1], z = toWorld[2];
    const Vec3 size{Length(x), Length(y), Length(z)};
    const float reach = Length(size) / 2 * std::max({1.f, form.taper.x, form.taper.y});
    if (size.x * size.y * size.z == 0 || !m_View.MaySee(toWorld[3], reach)) return;

    const Material& material = m_Style.material ? *m_Style.material : own;
    const Pixel color = Shade(material.color * tint, material.additive);
    if (color == Pixel{}) return;

    // A mirrored shape would be inside out. Shapes are symmetric in x, so mirroring again changes only that.
    Mat4 upright = toWorld;
    if (Dot(Cross(x, y), z) < 0) upright[0] = -upright[0];
    const Mat4 rows = glm::transpose(upright);
    const float bevel = FitBevel(form, size);
    const bool isCoarse =
        HasCoarseForm(form.shape) &&
        std::max({size.x, size.y, size.z}) * m_View.Magnification(toWorld[3]) < CoarseBelow(form.shape);
    const MeshBatchKey key{color.a < UINT8_MAX, form.shape, TakesBevel(form.shape) && bevel > 0, isCoarse,
                           material.texture.Tiled()};
    m_Meshes[key].push_back({{rows[0], rows[1], rows[2]},
                             color,
                             Pixel::From(m_Style.flash),
                             bevel,
                             material.glow,
                             form.taper,
                             Vec4(material.tiling, material.offset)});
}

void RenderQueue::AddSprite(const Sprite& sprite, Vec3 center, Vec3 right, Vec3 up, Color color, Layering layering) {
    const Pixel pixel = Shade(color, layering.additive);
    if (pixel == Pixel{} || !m_View.MaySee(center, Length(right) + Length(up))) return;
    const float canvasWidth = 2 * Length(right) * m_View.Magnification(center) * Use<Screen>().CanvasSize().y;
    const auto [texture, uv] = sprite.Region(canvasWidth > sprite.Size().x * 1.5f ? kMagnifiedSpriteScale : 1);
    m_Flats.push_back({layering.order,
                       m_View.Depth(center),
                       texture,
                       {{{center - right - up, uv.min, pixel},
                         {center - right + up, {uv.min.x, uv.max.y}, pixel},
                         {center + right + up, uv.max, pixel},
                         {center + right - up, {uv.max.x, uv.min.y}, pixel}}}});
}

void RenderQueue::AddHalo(const Sprite& sprite, Vec3 center, Vec3 right, Vec3 up, Color color, Layering layering) {
    const float distance = Distance(center, m_View.Position());
    if (distance == 0) return;
    const float pull = std::min({Length(right), Length(up), distance / 2});
    const float shrink = m_View.IsPerspective() ? 1 - pull / distance : 1;
    AddSprite(sprite, center - m_View.Sight(center) * pull, right * shrink, up * shrink, color, layering);
}

void RenderQueue::AddRibbon(std::span<const RibbonPoint> all, const Material& material, int order) {
    if (all.size() < 2) return;
    // One depth for the whole band keeps its pieces together, in one draw call.
    const float depth = m_View.Depth(all[all.size() / 2].position);
    const std::vector<RibbonPoint> points = Straightened(all);
    const Texture* tiled = material.texture.Tiled();
    const TextureRegion white = tiled ? TextureRegion{} : Use<Atlas>().White();
    const auto edges = [&](size_t i) {
        const RibbonPoint& point = points[i];
        const Vec3 along = points[std::min(i + 1, points.size() - 1)].position - points[i ? i - 1 : 0].position;
        const Vec3 side = Normalized(Cross(m_View.Sight(point.position), along)) * (point.width / 2);
        const Pixel color = Shade(point.color * material.color, material.additive);
        const auto uv = [&](float v) {
            return tiled ? Vec2(point.u, v) * material.tiling + material.offset : white.uv.min;
        };
        return std::pair{Vertex{point.position - side, uv(1), color}, Vertex{point.position + side, uv(0), color}};
    };
    auto from = edges(0);
    for (size_t i = 1; i < points.size(); ++i) {
        const auto to = edges(i);
        m_Flats.push_back(
            {order, depth, tiled ? tiled : white.texture, {from.first, from.second, to.second, to.first}});
        from = to;
    }
}

std::pair<DrawList, DrawList> RenderQueue::SortFlats() const {
    // Sorting the places alone moves far less memory than sorting the flat things; the place keeps it stable.
    struct Place {
        int order;
        float nearness;
        uint32_t index;

        auto operator<=>(const Place&) const = default;
    };
    std::vector<Place> places;
    places.reserve(m_Flats.size());
    for (uint32_t i = 0; i < m_Flats.size(); ++i) places.push_back({m_Flats[i].order, -m_Flats[i].depth, i});
    std::ranges::sort(places);
    DrawList under, over;
    for (const Place& place : places) {
        const Flat& flat = m_Flats[place.index];
        (flat.order < 0 ? under : over).AddQuad(*flat.texture, flat.corners);
    }
    return {std::move(under), std::move(over)};
}

}  // namespace engine
