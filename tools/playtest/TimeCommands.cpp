/*
 * Lets time go by in a script, either by ticking the game or by moving time and clock under it.
 * `until` and `gone` tick until their condition holds, and throw a Failure when their seconds run
 * out. `clock` and `away` take hours, which become seconds here.
 */
#include "engine/base/Clock.h"
#include "engine/scene/Scenes.h"
#include "playtest/Commands.h"
#include "playtest/Nodes.h"
#include "playtest/Playtest.h"

namespace playtest {
namespace {

constexpr double kDefaultPatience = 30;  ///< Seconds.
constexpr double kHour = 3600;           ///< Seconds.

void Wait(Playtest& test, const Line& line) { test.Wait(line.Number(0)); }

void MoveClock(Playtest& test, const Line& line) { test.SetClockBy(line.Number(0) * kHour); }

void Until(Playtest& test, const Line& line) {
    const std::string& name = line.Word(0);
    const double seconds = line.Number(1, kDefaultPatience);
    // One name serves for scenes and nodes alike, and whichever appears first ends the wait.
    if (!test.WaitUntil([&] { return engine::Scenes::ActiveName() == name || IsShown(name); }, seconds)) {
        throw Failure(fmt::format("it did not appear in {} s; the scene is {}", seconds, engine::Scenes::ActiveName()));
    }
}

void Gone(Playtest& test, const Line& line) {
    const double seconds = line.Number(1, kDefaultPatience);
    // A node that was never shown counts as gone too, so a script that must see it first needs an
    // `until` before this.
    if (!test.WaitUntil([&] { return !IsShown(line.Word(0)); }, seconds)) {
        throw Failure(fmt::format("it is still shown after {} s", seconds));
    }
}

void Away(Playtest& test, const Line& line) {
    // The pause encloses both changes, so the game meets them together on its return: `away 2 -1`
    // passes 7200 seconds and sets the clock by -3600.
    test.Game().SetPaused(true);
    test.PassTime(line.Number(0) * kHour);
    test.SetClockBy(line.Number(1, 0) * kHour);
    test.Game().SetPaused(false);
}

}  // namespace

Commands TimeCommands() {
    return {
        {"wait SECONDS", "ticks on", Wait},
        {"until NAME [SECONDS]", "ticks until that scene is active or that node is shown", Until},
        {"gone NODE [SECONDS]", "ticks until that node is not shown", Gone},
        {"clock HOURS", "sets the device's wall clock by that much, while no time passes", MoveClock,
         Command::Needs::Nothing},
        {"away HOURS [CLOCK]",
         "leaves the game in the background for that long, and sets the wall clock by CLOCK hours", Away},
    };
}

}  // namespace playtest
