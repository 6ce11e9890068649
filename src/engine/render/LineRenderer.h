#pragma once

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {

/// What lines and trails share: a band of soft light, unless it is given another texture.
class RibbonRenderer : public Renderer, public Material {
public:
    static void Describe(Fields<RibbonRenderer>& fields);

    Material& GetMaterial() { return *this; }
    /// World units, whatever the object's scale.
    float Width() const { return m_Width; }
    void SetWidth(float width) { m_Width = width; }
    void SetOrder(int order) { m_Order = order; }

    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }

protected:
    RibbonRenderer(float taper, float endAlpha);

    /// A world position, and how far along the band it is, from 0 to 1.
    using Knot = std::pair<Vec3, float>;
    void DrawThrough(RenderQueue& queue, std::span<const Knot> knots) const;

private:
    float m_Width = 0.3f;
    float m_Taper;  ///< The end's width, as a fraction of the start's.
    Color m_EndTint;
    int m_Order = 0;
};

/// A band through a list of points: a beam, a bolt, an aiming line.
class LineRenderer : public RibbonRenderer {
public:
    static void Describe(Fields<LineRenderer>& fields);

    LineRenderer() : RibbonRenderer(1, 1) {}

    /// In the world, unless the template says `local`.
    const std::vector<Vec3>& Points() const { return m_Points; }
    void SetPoints(std::vector<Vec3> points) { m_Points = std::move(points); }
    /// Adds points as needed.
    void SetPoint(int index, Vec3 point);

    void Draw(RenderQueue& queue) const override;

private:
    std::vector<Vec3> m_Points;
    bool m_IsLocal = false;
};

/// A fading band along the way that its object has come.
class TrailRenderer : public RibbonRenderer {
public:
    static void Describe(Fields<TrailRenderer>& fields);

    TrailRenderer() : RibbonRenderer(0.2f, 0) {}

    void Clear() { m_Marks.clear(); }
    bool IsEmpty() const { return m_Marks.empty(); }

    void Draw(RenderQueue& queue) const override;

private:
    struct Mark {
        Vec3 position;
        double time;
    };

    void WhenDisabled() override { Clear(); }
    void AfterFrame() override;

    float m_Seconds = 0.25f;
    std::vector<Mark> m_Marks;  ///< Oldest first.
};

}  // namespace engine
