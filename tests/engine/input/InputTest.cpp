/*
 * Posts raw events to Input and reads the state after a tick. A press lasts for one tick, while a
 * held key lasts on until a cancellation clears it.
 */
#include "engine/input/Input.h"

#include "support/WorldTest.h"

namespace engine {
namespace {

using InputTest = WorldTest;

TEST_F(InputTest, LettersSteerUnlessTheyAreDeveloperKeys) {
    Input& input = Use<Input>();
    for (const Key key : {Key::W, Key::Right, Key::Escape}) input.Post(input::KeyChanged{key, true});
    Tick();
    EXPECT_TRUE(input.WasPressed(Key::Escape));
    EXPECT_FALSE(input.WasPressed(Key::W));
    // Up and right together are scaled to length 1, so a diagonal is no faster.
    EXPECT_EQ(input.Steering(), Normalized(Vec2(1, 1)));

    // The switch works on the current state without a tick: W becomes an ordinary key and only
    // Right still steers.
    input.SetDevKeys(true);
    EXPECT_TRUE(input.WasPressed(Key::W));
    EXPECT_EQ(input.Steering(), Vec2(1, 0));

    Tick();
    EXPECT_FALSE(input.WasPressed(Key::W));
    EXPECT_TRUE(input.IsHeld(Key::W));
    input.Post(input::Cancelled{});
    Tick();
    EXPECT_EQ(input.Steering(), Vec2(0));
}

TEST_F(InputTest, ATapWithinOneTickIsNotLost) {
    Input& input = Use<Input>();
    input.Post(input::PointerPressed{{100, 100}});
    input.Post(input::PointerReleased{{103, 100}});
    Tick();
    EXPECT_TRUE(input.WasPointerPressed() && input.WasPointerReleased());
    EXPECT_FALSE(input.IsPointerHeld());
    // The movement counts from the press at x = 100 to the release at 103, though both fell in one
    // tick.
    EXPECT_EQ(input.PointerMovement(), Vec2(3, 0));
}

}  // namespace
}  // namespace engine
