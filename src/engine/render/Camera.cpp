/*
 * Keeps a shared list of enabled cameras, in the order they were enabled, and converts between
 * world, viewport and screen positions. `HalfExtent` is the base of both the projection and the
 * conversions: `ViewFor` scales it to the near plane for an aspect its caller gives, while the
 * conversions scale it to a point's depth and take the aspect from `Screen`. The two agree only
 * when those aspects are equal.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Screen.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float kReferenceAspect = 9.f / 16;

struct EnabledCameras {
    std::vector<Camera*> list;
};

}  // namespace

void Camera::Describe(Fields<Camera>& fields) {
    fields("fov", &Camera::m_FieldOfView);
    fields("orthographic", &Camera::m_IsOrthographic);
    fields("size", &Camera::m_Size);
    fields("near", &Camera::m_Near);
    fields("far", &Camera::m_Far);
    fields("background", &Camera::m_Background);
    fields("subject", &Camera::m_Subject);
}

Ref<Camera> Camera::Main() {
    const auto cameras = Enabled();
    const auto main = std::find_if(cameras.rbegin(), cameras.rend(), [](Camera* camera) { return !camera->m_Subject; });
    return main == cameras.rend() ? nullptr : *main;
}

// The span looks into the live list, so enabling or disabling a camera while looping over it
// invalidates the loop.
std::span<Camera* const> Camera::Enabled() { return Use<EnabledCameras>().list; }

void Camera::Validate() const {
    if (m_FieldOfView <= 0 || m_FieldOfView >= 180 || m_Size <= 0 || m_Near <= 0 || m_Far <= m_Near) {
        throw ContentError("a camera needs 0 < fov < 180, 0 < size and 0 < near < far");
    }
}

void Camera::WhenEnabled() { Use<EnabledCameras>().list.push_back(this); }

void Camera::WhenDisabled() { std::erase(Use<EnabledCameras>().list, this); }

// A perspective view narrower than 9:16 grows in height so that its width holds: at an aspect of
// 0.45 the factor is 0.5625 / 0.45 = 1.25, and 1.25 * 0.45 is 0.5625 again. An orthographic height
// stays fixed.
Vec2 Camera::HalfExtent(float aspect) const {
    const float height =
        m_IsOrthographic ? m_Size : std::tan(m_FieldOfView * kDegToRad / 2) * std::max(kReferenceAspect / aspect, 1.f);
    return {height * aspect, height};
}

Vec2 Camera::HalfExtentOnScreen(float depth) const {
    return HalfExtent(Use<Screen>().Aspect()) * (m_IsOrthographic ? 1 : depth);
}

View Camera::ViewFor(float aspect) const {
    const Vec2 half = HalfExtent(aspect) * (m_IsOrthographic ? 1 : m_Near);
    return {Position(), Rotation(),
            m_IsOrthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, m_Near, m_Far)
                             : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, m_Near, m_Far)};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = Inverse(Rotation()) * (point - Position());
    const Vec2 half = HalfExtentOnScreen(local.z);
    // At depth 0 a perspective view has no extent, so x and y become 0 instead of being divided by
    // zero.
    return {half.y == 0 ? Vec2(0) : Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 position) const {
    return Position() + Rotation() * Vec3((Vec2(position) * 2.f - 1.f) * HalfExtentOnScreen(position.z), position.z);
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(Use<Screen>().Size(), 1); }

Vec3 Camera::ScreenToWorld(Vec3 position) const { return ViewportToWorld(position / Vec3(Use<Screen>().Size(), 1)); }

Ray Camera::ScreenRay(Vec2 position) const {
    // Taking points at two depths, not the camera's position, gives an orthographic camera
    // parallel rays too.
    const Vec3 origin = ScreenToWorld({position, m_Near});
    return {origin, Normalized(ScreenToWorld({position, m_Far}) - origin)};
}

}  // namespace engine
