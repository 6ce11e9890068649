/*
 * Builds bands out of knots, which pair a world position with a fraction along the band.
 * `LineRenderer` makes them from its points and `TrailRenderer` from the marks that `AfterFrame`
 * keeps; `DrawThrough` turns both into ribbon points by blending width and tint towards those of
 * the end.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/RenderQueue.h"

namespace engine {
namespace {

constexpr float kShortestTrailPiece = 0.1f;

}  // namespace

RibbonRenderer::RibbonRenderer(float taper, float endAlpha) : m_Taper(taper), m_EndTint(kWhite.WithAlpha(endAlpha)) {
    texture = Sprite::Load("fx/beam");
    additive = true;
}

void RibbonRenderer::Describe(Fields<RibbonRenderer>& fields) {
    fields.Inherit<Material>();
    fields("width", &RibbonRenderer::m_Width);
    fields("taper", &RibbonRenderer::m_Taper);
    fields("endTint", &RibbonRenderer::m_EndTint);
    fields("order", &RibbonRenderer::m_Order);
}

void RibbonRenderer::DrawThrough(RenderQueue& queue, std::span<const Knot> knots) const {
    std::vector<RenderQueue::RibbonPoint> points;
    points.reserve(knots.size());
    for (const auto& [position, along] : knots) {
        // A trail of width 0.3 and taper 0.2 is 0.3 * 0.6 = 0.18 wide halfway.
        points.push_back({position, m_Width * Lerp(1, m_Taper, along), Lerp(kWhite, m_EndTint, along), along});
    }
    queue.AddRibbon(points, *this, m_Order);
}

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    fields.Inherit<RibbonRenderer>();
    fields("points", &LineRenderer::m_Points);
    fields("local", &LineRenderer::m_IsLocal);
}

void LineRenderer::SetPoint(int index, Vec3 point) {
    // A gap is filled with the new point: with one point set, index 3 makes points 1 to 3 all
    // equal to it.
    if (index >= std::ssize(m_Points)) m_Points.resize(index + 1, point);
    m_Points.at(index) = point;
}

void LineRenderer::Draw(RenderQueue& queue) const {
    // This also keeps `size() - 1` below from being a zero divisor.
    if (m_Points.size() < 2) return;
    std::vector<Knot> knots;
    for (const Vec3& point : m_Points) {
        const float along = static_cast<float>(knots.size()) / (m_Points.size() - 1);
        knots.emplace_back(m_IsLocal ? GetObject().LocalToWorld(point) : point, along);
    }
    DrawThrough(queue, knots);
}

void TrailRenderer::Describe(Fields<TrailRenderer>& fields) {
    fields.Inherit<RibbonRenderer>();
    fields("time", &TrailRenderer::m_Seconds);
}

void TrailRenderer::AfterFrame() {
    const double now = Time::Now();
    // Expired marks go first, so that a resting object whose last mark has run out gets a fresh
    // one in the same pass.
    std::erase_if(m_Marks, [&](const Mark& mark) { return now - mark.time >= m_Seconds; });
    const Vec3 position = Position();
    if (m_Marks.empty() || Distance(m_Marks.back().position, position) >= kShortestTrailPiece) {
        m_Marks.push_back({position, now});
    }
}

void TrailRenderer::Draw(RenderQueue& queue) const {
    // Starting at the object itself closes the gap that the spacing of the marks leaves.
    std::vector<Knot> knots{{Position(), 0.f}};
    for (auto mark = m_Marks.rbegin(); mark != m_Marks.rend(); ++mark) {
        // A mark on the same spot would add a piece without length.
        if (mark->position == knots.back().first) continue;
        knots.emplace_back(mark->position, static_cast<float>(Time::Now() - mark->time) / m_Seconds);
    }
    DrawThrough(queue, knots);
}

}  // namespace engine
