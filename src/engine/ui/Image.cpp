/*
 * Draws a sprite whole, as nine pieces that keep its border in shape, or as a fan of triangles for
 * a radial fill. Draw picks the way; the first two end in DrawPiece, which cuts each piece to the
 * filled part, while DrawRadial builds its own vertices. All take their shade from the height in
 * the whole rectangle, so the gradient runs unbroken across pieces.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Painter.h"

namespace engine {
namespace {

// The square's corners lie at odd multiples of this angle, so no wedge has a corner in the middle
// of its outer edge.
constexpr float kEighthTurn = 45;

/// Where a clock's hand at that angle leaves the unit square.
Vec2 OnRim(float angle) {
    const Vec2 hand(std::sin(angle * kDegToRad), std::cos(angle * kDegToRad));
    // Dividing by the longer component stretches the hand to the edge: 0 degrees gives (0.5, 1),
    // 45 the corner (1, 1) and 90 (1, 0.5).
    return Vec2(0.5f) + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

void Image::Describe(Fields<Image>& fields) {
    fields("sprite", &Image::m_Sprite);
    fields("disabledSprite", &Image::m_DisabledSprite);
    fields("color", &Image::m_Color);
    fields("gradient", &Image::m_Gradient);
    fields("fill", &Image::m_Fill);
    fields("fillMethod", &Image::m_FillMethod);
    fields("borderScale", &Image::m_BorderScale);
    fields("stretch", &Image::m_Stretches);
    fields("additive", &Image::m_IsAdditive);
    fields("blocks", &Image::m_Blocks);
}

void Image::Draw(Painter& painter) {
    Rect area = GetRect().Area();
    if (area.IsEmpty() || m_Color.a <= 0 || m_Fill <= 0) return;
    const Sprite& sprite = painter.Around().looksDisabled && m_DisabledSprite ? m_DisabledSprite : m_Sprite;
    const bool isRadial = m_FillMethod == FillMethod::Radial;
    if (sprite.Border() != SpriteBorder{} && !isRadial) return DrawSliced(painter, sprite, area);

    Vec2 scale = sprite ? area.Size() / sprite.Size() : Vec2(1);
    if (sprite && !m_Stretches) {
        // The smaller scale fits the whole sprite in: 100 by 50 in a square of 200 is drawn 200 by
        // 100, centred.
        scale = Vec2(std::min(scale.x, scale.y));
        const Vec2 half = sprite.Size() * scale / 2.0f;
        area = {area.Center() - half, area.Center() + half};
    }
    const TextureRegion region = sprite.Region(std::sqrt(scale.x * scale.y));
    if (isRadial) return DrawRadial(painter, region, area);
    DrawPiece(painter, region, area, area);
}

void Image::DrawSliced(Painter& painter, const Sprite& sprite, const Rect& area) const {
    const SpriteBorder border = sprite.Border();
    const Insets edges{{border.left, border.bottom}, {border.right, border.top}};
    // In a rectangle too small for them, the corners shrink and keep their shape.
    const Vec2 room = area.Size() / glm::max(edges.Sum(), Vec2(1));
    // Borders of 20 on both sides in a width of 30 give 30 / 40 = 0.75, which wins over a border
    // scale of 1.
    const float scale = std::min({m_BorderScale, room.x, room.y});
    // The same four grid lines twice: here in the rectangle, below as fractions of the sprite. A
    // cell lies between lines x and x + 1, y and y + 1 of either.
    const std::array places{area.min, area.min + edges.min * scale, area.max - edges.max * scale, area.max};
    const std::array cuts{Vec2(0), edges.min / sprite.Size(), Vec2(1) - edges.max / sprite.Size(), Vec2(1)};

    const TextureRegion region = sprite.Region(m_BorderScale);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [x, y](const auto& lines) {
                return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
            };
            DrawPiece(painter, region.Part(cell(cuts)), cell(places), area);
        }
    }
}

void Image::DrawRadial(Painter& painter, const TextureRegion& region, const Rect& area) const {
    const auto vertex = [&](Vec2 at) {
        return Vertex{painter.ToWorld(area.At(at)), region.uv.At(at), ShadeAt(painter, at.y)};
    };
    const float sweep = 360 * Clamp01(m_Fill);
    for (float from = 0; from < sweep; from += kEighthTurn) {
        // A fill of 0.3 sweeps 108 degrees, in wedges that end at 45, 90 and 108.
        const float to = std::min(from + kEighthTurn, sweep);
        const std::array wedge{vertex(Vec2(0.5f)), vertex(OnRim(from)), vertex(OnRim(to))};
        painter.List().AddTriangles(*region.texture, wedge);
    }
}

void Image::DrawPiece(Painter& painter, const TextureRegion& region, const Rect& piece, const Rect& whole) const {
    const Rect shown = piece.Intersection(FilledPart(whole));
    // A piece without area must end here, because its size divides below.
    if (shown.IsEmpty()) return;
    // The texture is cut by the same fractions as the piece, so a partial fill uncovers the
    // picture instead of squeezing it.
    const Rect fractions{(shown.min - piece.min) / piece.Size(), (shown.max - piece.min) / piece.Size()};
    const auto shade = [&](float y) { return ShadeAt(painter, InverseLerp(whole.min.y, whole.max.y, y)); };
    painter.Quad(region.Part(fractions), shown, shade(shown.max.y), shade(shown.min.y));
}

Rect Image::FilledPart(const Rect& whole) const {
    // A fill above 1 reaches beyond the rectangle, and the intersection in DrawPiece cuts it back.
    switch (m_FillMethod) {
        case FillMethod::FromRight: return {whole.At({1 - m_Fill, 0}), whole.max};
        case FillMethod::Vertical: return {whole.min, whole.At({1, m_Fill})};
        default: return {whole.min, whole.At({m_Fill, 1})};
    }
}

Pixel Image::ShadeAt(const Painter& painter, float height) const {
    // The gradient's first colour is the top one: height 1 gives m_Gradient[0].
    return painter.Shade(m_Color * Lerp(m_Gradient[1], m_Gradient[0], height), m_IsAdditive);
}

}  // namespace engine
