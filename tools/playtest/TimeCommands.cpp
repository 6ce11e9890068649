#include "engine/base/Clock.h"
#include "engine/scene/Scenes.h"
#include "playtest/Commands.h"
#include "playtest/Nodes.h"
#include "playtest/Playtest.h"

namespace playtest {
namespace {

constexpr double kDefaultPatience = 30;  ///< Seconds.

void Wait(Playtest& test, const Line& line) { test.Wait(line.Number(0)); }

void MoveClock(Playtest& test, const Line& line) {
    engine::Clock::Advance(engine::TimeSpan::FromHours(line.Number(0)));
    // Before a return from the background asks the stand-in for its time.
    test.KeepTheTimeForTheServer();
}

void Until(Playtest& test, const Line& line) {
    const std::string& name = line.Word(0);
    const double seconds = line.Number(1, kDefaultPatience);
    if (!test.WaitUntil([&] { return engine::Scenes::ActiveName() == name || IsShown(name); }, seconds)) {
        throw Failure(fmt::format("it did not appear in {} s; the scene is {}", seconds, engine::Scenes::ActiveName()));
    }
}

void Gone(Playtest& test, const Line& line) {
    const double seconds = line.Number(1, kDefaultPatience);
    if (!test.WaitUntil([&] { return !IsShown(line.Word(0)); }, seconds)) {
        throw Failure(fmt::format("it is still shown after {} s", seconds));
    }
}

void Away(Playtest& test, const Line& line) {
    test.Game().SetPaused(true);
    MoveClock(test, line);
    test.Game().SetPaused(false);
}

}  // namespace

Commands TimeCommands() {
    return {
        {"wait SECONDS", "ticks on", Wait},
        {"until NAME [SECONDS]", "ticks until that scene is active or that node is shown", Until},
        {"gone NODE [SECONDS]", "ticks until that node is not shown", Gone},
        {"clock HOURS", "moves the wall clock", MoveClock, Command::Needs::Nothing},
        {"away HOURS", "leaves the game in the background for that long", Away},
    };
}

}  // namespace playtest
