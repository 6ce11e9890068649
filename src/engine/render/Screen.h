#pragma once

#include "engine/base/Rect.h"

namespace engine {

inline constexpr float kCanvasUnitsPerWorldUnit = 100;

/// A size in pixels.
struct Resolution {
    int width = 0;
    int height = 0;

    bool operator==(const Resolution&) const = default;
};

/// The picture that the game draws. A service. Screen positions are its pixels, from the bottom left.
class Screen {
public:
    static constexpr Resolution kDefaultDisplay{608, 1080};

    int Width() const { return m_Size.width; }
    int Height() const { return m_Size.height; }
    Vec2 Size() const { return Vec2(m_Size.width, m_Size.height); }
    /// Width over height. It is the display's, whatever the window's size or the resolution.
    float Aspect() const;

    /// The phone's display that the window stands for.
    Resolution DisplayResolution() const { return m_Display; }
    /// Gives the picture its shape and size, before the game starts.
    void SetDisplay(Resolution display);
    /// Sets the drawing size. The window keeps its own size and never goes full screen.
    void SetResolution(int width, int height);
    /// Draws pixel for pixel with the window, unless the game has asked for a resolution.
    void FitWindow(Resolution pixels);

    int TargetFrameRate() const { return m_FrameRate; }
    /// How often the window is drawn at most. The game's tick does not depend on it.
    void SetTargetFrameRate(int framesPerSecond) { m_FrameRate = std::max(framesPerSecond, 1); }

    /// Canvas units: 1080 by 1920, and more along one side when the screen is not 9:16.
    Vec2 CanvasSize() const;
    float PixelsPerCanvasUnit() const { return m_Size.height / CanvasSize().y; }
    /// What the screen's canvases cover, in world units.
    Rect CanvasArea() const;
    /// The world point of the screen's canvases under a screen position, and back.
    Vec2 ScreenToCanvasPlane(Vec2 position) const { return CanvasArea().At(position / Size()); }
    Vec2 CanvasPlaneToScreen(Vec2 point) const { return (point - CanvasArea().min) / CanvasArea().Size() * Size(); }

private:
    Resolution m_Display = kDefaultDisplay;
    Resolution m_Size = kDefaultDisplay;
    bool m_FollowsWindow = true;
    int m_FrameRate = 60;
};

}  // namespace engine
