/*
 * The display alone fixes the aspect and the canvas, so a new drawing size moves nothing laid out
 * in canvas units. `FitWindow` sets that size until `SetResolution` does. `SetDisplay` resets both
 * and lets the window lead again.
 */
#include "engine/render/Screen.h"

namespace engine {
namespace {

constexpr Vec2 kReferenceCanvas{1080, 1920};
/// 608 by 1080 is as near to 9:16 as whole pixels come, and must give the reference canvas exactly.
constexpr float kAspectTolerance = 0.001f;

Resolution Checked(Resolution size) {
    if (size.width <= 0 || size.height <= 0) throw std::invalid_argument("a resolution must be positive");
    return size;
}

}  // namespace

float Screen::Aspect() const { return static_cast<float>(m_Display.width) / m_Display.height; }

void Screen::SetDisplay(Resolution display) {
    m_Display = m_Size = Checked(display);
    m_FollowsWindow = true;
}

void Screen::SetResolution(int width, int height) {
    m_Size = Checked({width, height});
    m_FollowsWindow = false;
}

void Screen::FitWindow(Resolution pixels) {
    if (m_FollowsWindow) m_Size = Checked(pixels);
}

Vec2 Screen::CanvasSize() const {
    const float excess = Aspect() - kReferenceCanvas.x / kReferenceCanvas.y;
    // Neither side falls below the reference: a display of 1080 by 2160 has aspect 0.5, so the
    // height grows to 1080 / 0.5 = 2160.
    if (excess < -kAspectTolerance) return {kReferenceCanvas.x, kReferenceCanvas.x / Aspect()};
    if (excess > kAspectTolerance) return {kReferenceCanvas.y * Aspect(), kReferenceCanvas.y};
    return kReferenceCanvas;
}

Rect Screen::CanvasArea() const {
    // The reference canvas gives a half of 5.4 by 9.6, centred on the origin.
    const Vec2 half = CanvasSize() / (2 * kCanvasUnitsPerWorldUnit);
    return {-half, half};
}

}  // namespace engine
