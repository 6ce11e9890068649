/*
 * Turns queued window events into the state that the game reads during one tick. `Post` only
 * collects; `Advance` clears what lasts a single tick and then applies the events in order, while
 * held keys and the held pointer carry over.
 */
#include "engine/input/Input.h"

#include "engine/scene/World.h"

namespace engine {

Input::Input() {
    World::Current().On(Phase::Input, [this] { Advance(); });
}

void Input::Post(input::Event event) { m_Queue.push_back(std::move(event)); }

void Input::Advance() {
    m_Pressed.reset();
    m_PointerMovement = {0, 0};
    m_WasPointerPressed = m_WasPointerReleased = false;

    m_Events.clear();
    // What is posted after this waits for the next tick.
    std::swap(m_Events, m_Queue);
    for (const auto& event : m_Events) std::visit([this](const auto& kind) { Apply(kind); }, event);
}

void Input::SetTyping(bool isTyping) {
    m_IsTyping = isTyping;
    // The Escape that leaves a field must not close its popup too.
    m_Pressed.reset();
}

Vec2 Input::Steering() const {
    if (m_IsTyping) return {0, 0};
    const auto push = [this](Key arrow, Key letter) {
        // Reads `m_Held` directly, as `IsHeld` would hide these keys whenever developer keys are
        // off.
        return m_Held[Index(arrow)] || (!m_HasDevKeys && m_Held[Index(letter)]) ? 1.0f : 0.0f;
    };
    return Normalized(
        Vec2{push(Key::Right, Key::D) - push(Key::Left, Key::A), push(Key::Up, Key::W) - push(Key::Down, Key::S)});
}

void Input::Apply(const input::PointerMoved& event) {
    m_PointerMovement += event.position - m_Pointer;
    m_Pointer = event.position;
}

void Input::Apply(const input::PointerPressed& event) {
    // A finger lands: the way from where it last left the screen is no movement.
    m_Pointer = event.position;
    m_PointerMovement = {0, 0};
    m_WasPointerPressed = m_IsPointerHeld = true;
}

void Input::Apply(const input::PointerReleased& event) {
    Apply(input::PointerMoved{event.position});
    // A release without a press does not count, and a second one in the same tick does not undo
    // the first.
    m_WasPointerReleased |= m_IsPointerHeld;
    m_IsPointerHeld = false;
}

void Input::Apply(const input::Cancelled&) {
    Apply(input::PointerReleased{m_Pointer});
    // The key-up events may go to another window, which would leave keys stuck.
    m_Held.reset();
}

void Input::Apply(const input::KeyChanged& event) {
    const size_t key = Index(event.key);
    // Repeated key-down events are no new press. A key tapped within one tick still counts as
    // pressed, though no longer held.
    if (event.isDown && !m_Held[key]) m_Pressed[key] = true;
    m_Held[key] = event.isDown;
}

}  // namespace engine
