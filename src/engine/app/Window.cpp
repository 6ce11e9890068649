/*
 * Opens an SDL window with an OpenGL ES 3.0 context, visible or hidden, and shows the world's
 * frames in it. Draw collects the interface and has the painter render it to an offscreen picture;
 * Present copies that picture to the window, and ReadPixels and SavePng read it back, so they need
 * no Present. PictureArea centres the picture in the window, and FitScreen and ToScreen rely on
 * the same area, which keeps mouse positions in step with what is seen.
 */
#include "engine/app/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/Camera.h"
#include "engine/render/gl/FramePainter.h"
#include "engine/scene/World.h"
#include "engine/ui/Interface.h"

namespace engine {
namespace {

constexpr float kDesktopShare = 0.92f;  ///< Leaves room for the title bar.
constexpr Resolution kSmallestWindow{180, 320};

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// SDL falls back on drivers that show nothing, and the game would run unseen.
bool HasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that the user named in the environment is accepted, whichever it is.
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

Resolution FitDesktop(Resolution wanted) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return wanted;
    // The tighter side decides. For 1080x1920 on a usable 1920x1040 the scale is 0.92 * 1040 /
    // 1920, about 0.498, which gives 538x957.
    float scale = kDesktopShare * std::min(1.f * desktop.w / wanted.width, 1.f * desktop.h / wanted.height);
    // Only the default display may be enlarged to fill the desktop; another size is shrunk at
    // most.
    if (wanted != Screen::kDefaultDisplay) scale = std::min(scale, 1.f);
    return {RoundToInt(wanted.width * scale), RoundToInt(wanted.height * scale)};
}

}  // namespace

Window::Video::Video(const char* driver) {
    // SDL leaves SIGINT and SIGTERM alone, so they keep their usual effect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Override priority beats the SDL_VIDEODRIVER variable, which would otherwise win over a hint.
    if (driver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Otherwise a later window that leaves the choice to SDL would still get this driver.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

Window::Window() : m_Video("offscreen") { Open({}, kSmallestWindow, SDL_WINDOW_HIDDEN); }

Window::Window(const std::string& title) : m_Video(nullptr) {
    if (!HasDisplay()) throw std::runtime_error("There is no display to open a window on. Is DISPLAY set?");
    Open(title, FitDesktop(Use<Screen>().DisplayResolution()), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(m_Window.get(), kSmallestWindow.width, kSmallestWindow.height);
    SDL_GL_SetSwapInterval(1);
    FitScreen();
}

// Defined here, where FramePainter is a complete type. The members go in reverse order: the
// painter while its context lives, then the context, the window and the video system.
Window::~Window() = default;

void Window::Open(const std::string& title, Resolution size, uint32_t flags) {
    // SDL reads these attributes when it creates the window and context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    m_Window = {SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                 flags | SDL_WINDOW_OPENGL),
                SDL_DestroyWindow};
    if (!m_Window) Fail("The window could not be opened");
    m_Context = {SDL_GL_CreateContext(m_Window.get()), SDL_GL_DeleteContext};
    if (!m_Context) Fail("The graphics driver does not offer OpenGL ES 3.0");
    // Creating the context also made it current, which the painter's GL calls depend on.
    m_Painter = std::make_unique<FramePainter>();
}

void Window::Draw() {
    InterfaceFrame interface;
    if (const Ref<Camera> camera = Camera::Main()) interface.cameraRotation = camera->Rotation();
    Use<Interface>().Draw(interface);
    m_Painter->Paint(interface);
}

void Window::ShowError(const std::string& message) const { ShowError(SDL_GetWindowTitle(m_Window.get()), message); }

void Window::ShowError(const std::string& title, const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

void Window::Present() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The black shows as bars wherever the picture does not cover the window.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    m_Painter->Picture().CopyTo(0, PictureArea());
    SDL_GL_SwapWindow(m_Window.get());
}

int Window::DrawCalls() const { return m_Painter->DrawCalls(); }

Bitmap Window::ReadPixels() const {
    const gl::Target& picture = m_Painter->Picture();
    Bitmap bitmap(picture.Size().width, picture.Size().height);
    picture.Bind();
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL's first row is the bottom one, so rows are swapped to put the top first. With an odd
    // height the middle row stays.
    for (int y = 0; y < bitmap.height / 2; ++y) {
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + bitmap.width, &bitmap.At(0, bitmap.height - 1 - y));
    }
    return bitmap;
}

void Window::SavePng(const std::string& file) const {
    Bitmap bitmap = ReadPixels();
    for (Pixel& pixel : bitmap.pixels) pixel.a = UINT8_MAX;
    // The surface borrows the bitmap's pixels and does not copy them, so the bitmap must outlive
    // it.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                           bitmap.width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) Fail(file + " could not be written");
}

Vec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(m_Window.get(), &size.x, &size.y);
    return size;
}

Rect Window::PictureArea() const {
    const Vec2 window = PixelSize();
    const float aspect = Use<Screen>().Aspect();
    // In a 1000x800 window an aspect of 0.5 gives 400x800, with a corner at 300, 0. The minimum of
    // one pixel keeps ToScreen from dividing by zero.
    const Vec2 size = glm::max(glm::round(glm::min(window, {window.y * aspect, window.x / aspect})), 1.f);
    const Vec2 corner = glm::floor((window - size) / 2.f);
    return {corner, corner + size};
}

void Window::FitScreen() const {
    const glm::ivec2 size(PictureArea().Size());
    Use<Screen>().FitWindow({size.x, size.y});
}

Vec2 Window::ToScreen(int x, int y) const {
    glm::ivec2 points;
    SDL_GetWindowSize(m_Window.get(), &points.x, &points.y);
    // SDL counts in points from the top left, this code in pixels from the bottom left; the half
    // aims at the point's centre. On a high-density display there are more pixels than points. A
    // click on the black bars gives a position outside the screen.
    const Vec2 pixel = Vec2(x + 0.5f, points.y - y - 0.5f) / Vec2(points) * PixelSize();
    const Rect area = PictureArea();
    return (pixel - area.min) / area.Size() * Use<Screen>().Size();
}

}  // namespace engine

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded. Once it is unloaded, the leak checker takes its caches for leaks of ours.
extern "C" int dlclose(void*) { return 0; }
/// SDL leaves D-Bus running when it quits.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1"; }
#endif
