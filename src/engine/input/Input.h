#pragma once

#include <bitset>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// `Escape` is the back key.
enum class Key {
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Left, Right, Up, Down, Space, Return, Backspace, Delete, PageUp, PageDown, Escape
    // clang-format on
};

/// What the window, or a playtest, reports. Positions are screen pixels from the bottom left corner.
namespace input {

struct PointerMoved {
    Vec2 position;
};
struct PointerPressed {
    Vec2 position;
};
struct PointerReleased {
    Vec2 position;
};
/// The window lost focus: whatever is held is let go, and nothing is clicked.
struct Cancelled {};
struct WheelTurned {
    Vec2 notches;  ///< Positive is right and up.
};
struct KeyChanged {
    Key key;
    bool isDown;
};
struct TextTyped {
    std::string text;  ///< UTF-8.
};

using Event =
    std::variant<PointerMoved, PointerPressed, PointerReleased, Cancelled, WheelTurned, KeyChanged, TextTyped>;

}  // namespace input

/// The finger and the keys as the game sees them in this tick: `Use<Input>()`.
class Input {
public:
    Input();

    /// Queues an event for the next tick.
    void Post(input::Event event);
    /// The events of this tick, in order.
    const std::vector<input::Event>& Events() const { return m_Events; }

    /// A phone has no keyboard, so without this the game sees no key but `Escape`.
    void SetDevKeys(bool areOn) { m_HasDevKeys = areOn; }
    /// While a text field takes the keys, they neither steer nor reach the game.
    void SetTyping(bool isTyping);

    /// Whether the key went down in this tick.
    bool WasPressed(Key key) const { return Sees(key) && m_Pressed[Index(key)]; }
    bool IsHeld(Key key) const { return Sees(key) && m_Held[Index(key)]; }
    /// Where the arrow keys push the joystick, and WASD too unless they are developer keys. At most 1 long.
    Vec2 Steering() const;

    Vec2 PointerPosition() const { return m_Pointer; }
    /// Pixels moved in this tick.
    Vec2 PointerMovement() const { return m_PointerMovement; }
    bool WasPointerPressed() const { return m_WasPointerPressed; }
    bool WasPointerReleased() const { return m_WasPointerReleased; }
    bool IsPointerHeld() const { return m_IsPointerHeld; }

private:
    using Keys = std::bitset<static_cast<size_t>(Key::Escape) + 1>;

    static size_t Index(Key key) { return static_cast<size_t>(key); }
    bool Sees(Key key) const { return !m_IsTyping && (m_HasDevKeys || key == Key::Escape); }
    /// Starts a tick: applies the queued events.
    void Advance();
    void Apply(const input::PointerMoved& event);
    void Apply(const input::PointerPressed& event);
    void Apply(const input::PointerReleased& event);
    void Apply(const input::Cancelled& event);
    void Apply(const input::KeyChanged& event);
    void Apply(const input::WheelTurned&) {}
    void Apply(const input::TextTyped&) {}

    std::vector<input::Event> m_Queue;
    std::vector<input::Event> m_Events;
    Keys m_Pressed;
    Keys m_Held;
    Vec2 m_Pointer{0, 0};
    Vec2 m_PointerMovement{0, 0};
    bool m_WasPointerPressed = false;
    bool m_WasPointerReleased = false;
    bool m_IsPointerHeld = false;
    bool m_HasDevKeys = false;
    bool m_IsTyping = false;
};

}  // namespace engine
