#pragma once

#include <memory>
#include <string>

#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

struct SDL_Window;

namespace engine {

class FramePainter;

/// A GL ES context that draws the world's frames: in a window on the desktop, or out of sight, with no display.
/// There is one at a time.
class Window {
public:
    /// Out of sight.
    Window();
    /// On the desktop, in the screen's shape. Throws, with a message for the player, when there is no display.
    explicit Window(const std::string& title);
    ~Window();

    void Draw();
    /// Shows the frame that was drawn last, as large as fits.
    void Present();
    /// Waits until the player has dismissed the message. Does nothing where the desktop has no dialogs.
    void ShowError(const std::string& message) const;
    /// The same, for a failure before any window has opened.
    static void ShowError(const std::string& title, const std::string& message);
    /// These are about the frame that was drawn last.
    int DrawCalls() const;
    Bitmap ReadPixels() const;
    void SavePng(const std::string& file) const;

    /// Has the screen follow the window's size.
    void FitScreen() const;
    /// From the position of one of SDL's mouse events.
    Vec2 ToScreen(int x, int y) const;

private:
    /// SDL's video system, for as long as it lives. A null driver leaves the choice to SDL.
    struct Video {
        explicit Video(const char* driver);
        ~Video();
    };

    void Open(const std::string& title, Resolution size, uint32_t flags);
    Vec2 PixelSize() const;
    /// Where the picture is, in the window's pixels.
    Rect PictureArea() const;

    Video m_Video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_Window{nullptr, nullptr};
    std::unique_ptr<void, void (*)(void*)> m_Context{nullptr, nullptr};
    std::unique_ptr<FramePainter> m_Painter;
};

}  // namespace engine
