#pragma once

#include "engine/base/Math.h"

/// Interfaces for components. An event goes to every enabled handler on the nearest object, at or above the one that
/// is hit, that has one of that kind. Only widgets are hit: buttons, scroll views, images that block.
namespace engine {

struct PointerEvent {
    Vec2 position{0, 0};    ///< Screen pixels.
    Vec2 delta{0, 0};       ///< Pixels since the last event; when a drag begins, since the press.
    Vec2 point{0, 0};       ///< The position in the world's x and y, on the screen's canvases.
    Vec2 pressPoint{0, 0};  ///< The same for where the pointer went down.
    int clickCount = 0;     ///< 2 for the second of two quick presses on one object.
};

class PressHandler {
public:
    virtual ~PressHandler() = default;

    virtual void WhenPointerDown(const PointerEvent&) {}
    /// Also when the press is cancelled or turns into another object's drag.
    virtual void WhenPointerUp(const PointerEvent&) {}
    virtual void WhenClicked(const PointerEvent&) {}
};

/// Unlike the others, it is told of everything below its object, whatever handlers lie between.
class HoverHandler {
public:
    virtual ~HoverHandler() = default;

    virtual void WhenPointerEntered(const PointerEvent&) {}
    virtual void WhenPointerLeft(const PointerEvent&) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;

    /// Whether a drag begins with the first movement, instead of after the slack that a tap is given.
    virtual bool DragsAtOnce() const { return false; }
    /// Whether a finger that came down while `Pointer` held the input, and still rests on it as the hold ends, takes it
    /// up then: only for what shows nothing that the finger could have been meant for, such as a stick.
    virtual bool TakesUpARestingFinger() const { return false; }
    /// The pointer went down.
    virtual void WhenDragPossible(const PointerEvent&) {}
    virtual void WhenDragBegan(const PointerEvent&) {}
    virtual void WhenDragged(const PointerEvent&) {}
    /// Also when the drag is cancelled.
    virtual void WhenDragEnded(const PointerEvent&) {}
};

using DragReport = void (DragHandler::*)(const PointerEvent&);

class WheelHandler {
public:
    virtual ~WheelHandler() = default;

    virtual void WhenWheelTurned(Vec2 notches) = 0;
};

}  // namespace engine
