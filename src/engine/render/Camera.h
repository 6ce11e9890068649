#pragma once

#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace engine {

/// An eye on the world, looking along its object's z. One with a subject sees only that, for an interface picture.
/// Viewport positions run from (0, 0) at the bottom left to (1, 1); their z, like a screen position's, is the depth.
class Camera : public Component {
public:
    static void Describe(Fields<Camera>& fields);
    /// Of the enabled cameras without a subject, the one that was enabled last.
    static Ref<Camera> Main();
    static std::span<Camera* const> Enabled();

    /// Half the height that an orthographic camera sees.
    float OrthographicSize() const { return m_Size; }
    Color Background() const { return m_Background; }
    Ref<Object> Subject() const { return m_Subject; }

    View ViewFor(float aspect) const;

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 position) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 position) const;
    Ray ScreenRay(Vec2 position) const;

private:
    void Validate() const override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    /// Half of what is seen across and upwards, at depth 1 unless orthographic.
    Vec2 HalfExtent(float aspect) const;
    Vec2 HalfExtentOnScreen(float depth) const;

    float m_FieldOfView = 40;  ///< Degrees, upwards, at 9:16. A taller screen sees more, never less across.
    bool m_IsOrthographic = false;
    float m_Size = 9.6f;
    float m_Near = 0.5f;
    float m_Far = 200;
    Color m_Background = Color::FromBytes(0x0b, 0x0e, 0x20);
    Ref<Object> m_Subject;
};

}  // namespace engine
