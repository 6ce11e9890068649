/*
 * Drives the application from SDL: each round handles the waiting events, runs the ticks that are
 * due, draws, and sleeps until the next frame. Input is translated and posted to the shared Input,
 * which the game reads in its ticks. While paused there are no ticks and input is dropped, and the
 * loop waits for events instead.
 */
#include "engine/app/FrameLoop.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/app/Application.h"
#include "engine/app/FramePacer.h"
#include "engine/app/Window.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr int kPausedWaitMilliseconds = 100;  ///< A signal is noticed within this time.

// The steady clock does not jump when the system time is changed.
double Now() { return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count(); }

/// Letters go by their place on the keyboard, so that WASD steers in any layout.
std::optional<Key> ToKey(SDL_Scancode code) {
    // SDL numbers the letters in a row, and Key must do so from 0: C gives 2.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return static_cast<Key>(code - SDL_SCANCODE_A);
    switch (code) {
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Return;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_PAGEUP: return Key::PageUp;
        case SDL_SCANCODE_PAGEDOWN: return Key::PageDown;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        default: return std::nullopt;
    }
}

std::optional<input::Event> ToInput(const SDL_Event& event, const Window& window) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return input::PointerMoved{window.ToScreen(event.motion.x, event.motion.y)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            const Vec2 position = window.ToScreen(event.button.x, event.button.y);
            if (event.type == SDL_MOUSEBUTTONDOWN) return input::PointerPressed{position};
            return input::PointerReleased{position};
        }
        case SDL_MOUSEWHEEL: return input::WheelTurned{{event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_TEXTINPUT: return input::TextTyped{event.text.text};
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const auto key = ToKey(event.key.keysym.scancode);
            // Repeats of a held key are dropped, except for Backspace, which goes on deleting.
            if (!key || (event.key.repeat && key != Key::Backspace)) return std::nullopt;
            return input::KeyChanged{*key, event.type == SDL_KEYDOWN};
        }
        default: return std::nullopt;
    }
}

void HandleWindowEvent(const SDL_WindowEvent& event, Application& application) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) application.SetPaused(false);
    if (event.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
    // Posted before the pause, because a release that comes while paused is dropped and a held key
    // or pointer would stay down.
    Use<Input>().Post(input::Cancelled{});
    application.SetPaused(true);
}

/// False once the window was closed.
bool HandleEvents(Application& application, const Window& window) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        if (event.type == SDL_WINDOWEVENT) {
            // Done before later events of this batch, whose positions are converted by the
            // window's fit.
            window.FitScreen();
            HandleWindowEvent(event.window, application);
        }
        // Without a window manager, focus never comes back by itself.
        if (event.type == SDL_MOUSEBUTTONDOWN) application.SetPaused(false);
        // Paused events are still taken off the queue. A click that has just ended the pause gets
        // past this and reaches the game.
        if (application.IsPaused()) continue;
        if (auto input = ToInput(event, window)) Use<Input>().Post(std::move(*input));
    }
    return true;
}

void Show(Window& window) {
    window.FitScreen();
    window.Draw();
    window.Present();
}

}  // namespace

void RunFrameLoop(Application& application, Window& window) {
    FramePacer pacer(Now());
    while (HandleEvents(application, window) && !application.WantsToQuit()) {
        if (application.IsPaused()) {
            // With a null event SDL leaves what it found in the queue, for HandleEvents to take in
            // the next round. The timeout lets a signal be noticed when no event comes.
            const bool hasNews = SDL_WaitEventTimeout(nullptr, kPausedWaitMilliseconds);
            if (hasNews && SDL_HasEvent(SDL_WINDOWEVENT)) Show(window);
            // Starts the pacing afresh, or the time spent paused would come due as ticks.
            pacer = FramePacer(Now());
            continue;
        }
        const double start = Now();
        // The number of ticks depends on the time passed, so a frame may run none or several.
        for (int ticks = pacer.TakeDueTicks(start); ticks > 0; --ticks) application.Tick();
        Show(window);
        // When the frame is already late the duration is negative, and sleep_for returns at once.
        std::this_thread::sleep_for(Seconds(pacer.NextFrameTime(Use<Screen>().TargetFrameRate()) - Now()));
        // Measured after the sleep, so it covers the whole frame and not just the work.
        Use<FrameTime>().seconds = static_cast<float>(Now() - start);
    }
}

}  // namespace engine
