#pragma once

#include <functional>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

/// Turns the finger's input into events for the interface objects that it hits. A service.
class Pointer {
public:
    Pointer();

    /// Hands a drag report to the nearest handlers above an object.
    static void PassOn(const Object& from, DragReport report, const PointerEvent& event);
    /// The topmost object that takes hits at a screen position.
    static Ref<Object> HitAt(Vec2 position);

    /// While `isHeld` answers true, the finger reaches nothing: a press, a drag or a turn of the wheel goes nowhere,
    /// and one that was under way ends as if the finger had left the screen.
    void HoldWhile(std::function<bool()> isHeld) { m_IsHeld = std::move(isHeld); }
    bool IsHeld() const { return m_IsHeld && m_IsHeld(); }

private:
    void Handle(const input::PointerMoved& event);
    void Handle(const input::PointerPressed& event);
    void Handle(const input::PointerReleased& event);
    void Handle(const input::Cancelled& event);
    void Handle(const input::WheelTurned& event);
    void Handle(const input::KeyChanged&) {}
    void Handle(const input::TextTyped&) {}

    bool LetsGoWhileHeld();
    /// A finger that came down while the hold lasted and rests on a stick takes it up as the hold ends, so that the
    /// thumb need not lift first. A button or a slider under it is not pressed, so a release there does nothing.
    void TakeUpStick(Vec2 position);
    void LetGo();
    void MoveTo(Vec2 position);
    void Hover(Object* hit);
    bool TryBeginDrag();
    void EndPress();
    void EndDrag();

    PointerEvent m_Event;
    Vec2 m_PressPosition{0, 0};
    Ref<Object> m_Pressed;
    Ref<Object> m_Dragged;  ///< From the press on, before a drag begins.
    bool m_IsDragging = false;
    std::vector<Ref<Object>> m_Hovered;
    Ref<Object> m_LastPressed;
    double m_LastPressTime = 0;
    std::function<bool()> m_IsHeld;
    bool m_WasHeld = false;  ///< In the last tick.
};

}  // namespace engine
