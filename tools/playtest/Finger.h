#pragma once

#include <string_view>

#include "engine/input/Input.h"
#include "engine/scene/Object.h"

/// Real input, as the window would report it. Positions are screen pixels. Each gesture takes the ticks it needs.
namespace playtest {

class Playtest;

/// The middle of an interface object.
engine::Vec2 PositionOf(engine::Object& object);

void Tap(Playtest& test, engine::Vec2 position);
/// Ends in motion, as a swipe does, unless the finger `rests` before it lifts, as one does who scrolls to read.
/// `travel` is in canvas units, y upwards.
void Drag(Playtest& test, engine::Vec2 from, engine::Vec2 travel, bool rests = false);
void PressKey(Playtest& test, engine::Key key);
/// Holds the joystick at these axes from the next tick on, or lets it go at zero. False when there is none to reach.
bool PushStick(engine::Vec2 axes);

}  // namespace playtest
