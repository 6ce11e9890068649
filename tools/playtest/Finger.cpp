/*
 * Posts pointer and key events to the engine's input and runs the ticks in which the game reacts
 * to them. Tap, Drag and PressKey tick by themselves and end with a release; PushStick just posts
 * and leaves the finger down, so its caller has to tick. They share one pointer, so Tap and Drag
 * lift it first, which also lets go of a held joystick.
 */
#include "playtest/Finger.h"

#include "engine/render/Screen.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Pointer.h"
#include "playtest/Playtest.h"

namespace playtest {
namespace {

using namespace engine;

constexpr int kDragTicks = 12;
/// Long enough for a list's fling to die away under a finger that holds still.
constexpr int kRestTicks = 20;
constexpr Vec2 kThumbPlace{0.5f, 0.18f};  ///< In the joystick's area: low, so that shots show the hero.

void Post(input::Event event) { Use<Input>().Post(std::move(event)); }

void Lift() {
    if (Use<Input>().IsPointerHeld()) Post(input::PointerReleased{Use<Input>().PointerPosition()});
}

}  // namespace

Vec2 PositionOf(Object& object) {
    Use<Interface>().UpdateLayout();  // A script may aim before the first tick.
    const auto rect = object.GetComponent<RectTransform>();
    return Use<Screen>().CanvasPlaneToScreen(rect ? rect->WorldArea().Center() : Vec2(object.Position()));
}

void Tap(Playtest& test, Vec2 position) {
    Lift();
    Post(input::PointerPressed{position});
    // Press and release get a tick each, so the press is in effect for a tick before it ends.
    test.Tick();
    Post(input::PointerReleased{position});
    test.Tick();
}

void Drag(Playtest& test, Vec2 from, Vec2 travel, bool rests) {
    const Vec2 to = from + travel * Use<Screen>().PixelsPerCanvasUnit();
    Lift();
    Post(input::PointerPressed{from});
    // Runs from 0 to kDragTicks inclusive, so the first move is at the start, tick 6 is halfway
    // and the last is exactly at the end.
    for (int tick = 0; tick <= kDragTicks; ++tick) {
        Post(input::PointerMoved{Lerp(from, to, static_cast<float>(tick) / kDragTicks)});
        test.Tick();
    }
    for (int tick = 0; rests && tick < kRestTicks; ++tick) test.Tick();
    Lift();
    test.Tick();
}

void PressKey(Playtest& test, Key key) {
    for (const bool isDown : {true, false}) {
        Post(input::KeyChanged{key, isDown});
        test.Tick();
    }
}

bool PushStick(Vec2 axes) {
    const auto joystick = Joystick::Find("Movement");
    // Letting go succeeds whenever the joystick exists, even if no finger was down.
    if (!joystick || axes == Vec2(0)) {
        Lift();
        return joystick != nullptr;
    }
    const Vec2 centre = Use<Screen>().CanvasPlaneToScreen(joystick->GetRect().WorldArea().At(kThumbPlace));
    if (!joystick->IsHeld()) {
        // A new press is posted only if it would land on the joystick itself; under a popup it
        // would press something else.
        if (Pointer::HitAt(centre) != &joystick->GetObject()) return false;
        Post(input::PointerPressed{centre});
    }
    // Measured from the thumb's place: with a radius of 100 canvas units and 2 pixels to the unit,
    // an axis of 0.5 moves the finger 100 pixels.
    Post(input::PointerMoved{centre + axes * joystick->Radius() * Use<Screen>().PixelsPerCanvasUnit()});
    return true;
}

}  // namespace playtest
