#include "ui/menus/widgets/RawImageRaycaster.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Pointer.h"

namespace game {
namespace {

constexpr float kTurnSpeed = 200;  ///< Degrees a second, for each unit of the pointer's axis.
constexpr float kRollSpeed = 10;
constexpr float kAxisPerPixel = 0.1f;

}  // namespace

void RawImageRaycaster::EachFrame() {
    const auto& input = engine::Use<engine::Input>();
    if (!m_Source || !input.IsPointerHeld() || engine::Use<engine::Pointer>().IsHeld()) return;
    // Only where the finger reaches it: a popup over it takes the drag.
    const auto hit = engine::Pointer::HitAt(input.PointerPosition());
    if (!hit || hit->Name() != "Raycast") return;
    m_Source->Rotate({0, -input.PointerMovement().x * kAxisPerPixel * Time::Delta() * kTurnSpeed, 0});
}

void RawImageRaycaster::RotateObject() {
    const Vec2 pointer =
        engine::Use<engine::Screen>().ScreenToCanvasPlane(engine::Use<engine::Input>().PointerPosition());
    const Vec2 way = pointer - Vec2(m_Source->Position());
    const Quat target = engine::AngleAxis(std::atan2(way.y, way.x) * engine::kRadToDeg, engine::kForward);
    m_Source->SetRotation(engine::Lerp(m_Source->Rotation(), target, engine::Clamp01(Time::Delta() * kRollSpeed)));
}

}  // namespace game
