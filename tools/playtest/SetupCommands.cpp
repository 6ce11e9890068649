/*
 * Turns the `set`, `restart`, `reboot` and `allow` lines of a script into calls on the test. Most
 * options of `set` are written into the options of the next start, so they show once a `restart`
 * or `reboot` follows, while server and overlay are handed over at once. Both restarts keep one
 * order: quit, let the hours pass, then ask for the game again.
 */
#include <filesystem>

#include "engine/base/Clock.h"
#include "engine/base/Content.h"
#include "playtest/Commands.h"
#include "playtest/Playtest.h"

namespace playtest {
namespace {

void Set(Playtest& test, const Line& line) {
    Options& options = test.NextStart();
    const std::string& option = line.Word(0);
    // A relative path is joined to the script's folder, so "a.json" in a script under "runs" gives
    // "runs/a.json"; an absolute one replaces the folder.
    const auto path = [&] { return std::filesystem::path(options.scriptFolder) / line.Word(1); };
    if (option == "seed") {
        options.seed = line.Whole(1);
    } else if (option == "size") {
        options.app.SetSize(line.Word(1));
    } else if (option == "scene") {
        options.app.firstScene = line.Word(1);
    } else if (option == "language") {
        options.app.device.language = line.Word(1);
    } else if (option == "dev-keys") {
        options.app.device.hasDevKeys = true;
    } else if (option == "settings") {
        options.app.settingsFile = path();
    } else if (option == "profile") {
        options.profileFile = path();
    } else if (option == "server") {
        test.UseServer(path());
    } else if (option == "overlay") {
        engine::Content::AddOverlay(path());
    } else {
        throw Failure("the options are seed, size, scene, language, dev-keys, settings, profile, server and overlay");
    }
}

constexpr double kHour = 3600;  ///< Seconds.

void Restart(Playtest& test, const Line& line) {
    test.Quit();
    // The hours pass between the two games: `restart 2` passes 7200 seconds, and a bare `restart`
    // none.
    test.PassTime(line.Number(0, 0) * kHour);
    test.Game();
}

void Reboot(Playtest& test, const Line& line) {
    test.Quit();
    // Before the hours pass, so that they count from the device's new start.
    engine::Clock::Reboot();
    test.PassTime(line.Number(0, 0) * kHour);
    test.Game();
}

void Allow(Playtest& test, const Line& line) { test.Allow(line.Rest(0)); }

}  // namespace

Commands SetupCommands() {
    return {
        {"set OPTION [VALUE]",
         "for the next start: seed, size, scene, language, dev-keys, settings, profile, server, overlay", Set,
         Command::Needs::Nothing},
        {"restart [HOURS]", "quits, and starts again on the same data that many hours later", Restart},
        {"reboot [HOURS]", "quits, starts the device again, and the game that many hours later", Reboot},
        {"allow TEXT", "logged errors that contain TEXT are expected from here on", Allow, Command::Needs::Nothing},
    };
}

}  // namespace playtest
