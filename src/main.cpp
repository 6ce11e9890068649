/*
 * Turns the command line into options, registers the component types, builds the application and
 * runs it in a window until the frame loop returns. Storage and content failures during the start
 * are also shown to the player, while other exceptions only reach the error stream. The exit code
 * is 0 after the loop, 1 after a caught exception, or whatever the parser asks for.
 */
#include <iostream>
#include <optional>
#include <random>

#include "Game.h"
#include "config/StartFailure.h"
#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/app/FrameLoop.h"
#include "engine/app/Window.h"
#include "engine/base/Content.h"
#include "engine/base/Random.h"
#include "engine/scene/Registry.h"
#include "engine/storage/PrefStore.h"

namespace {

void PrintError(const std::exception& error) { std::cerr << "vextors: " << error.what() << '\n'; }

}  // namespace

// The `try` spans the whole body, so its handler at the end also catches what the setup throws.
// The locals are already destroyed there, which leaves only the error to print.
int main(int argc, char** argv) try {
    engine::AppOptions options{.device = engine::Device::Host()};

    engine::CommandLine cli("Vextors, a top-down action shooter.");
    cli.Add("--data-dir", options.dataDirectory, "The player's data (default: $XDG_DATA_HOME/vextors)");
    cli.Add("--settings", options.settingsFile, "A JSON file that overrides content/settings.json");
    cli.Add("--local-server", options.localServer, "A stand-in for each server that the settings do not name");
    cli.Add("--content", engine::Content::SetRoot, "The content folder");
    cli.Add(
        "--size", [&](const std::string& size) { options.SetSize(size); }, "The window, as WxH");
    cli.Add("--scene", options.firstScene, "The first scene", engine::CommandLine::Shown::WithDefault);
    cli.AddFlag("--dev-keys", options.device.hasDevKeys, "Lets the game see the developer keys");
    cli.SetVersion("Vextors " + engine::Platform::Version());
    // A value here ends the run with that code, before anything is registered or opened.
    if (const auto exit = cli.Parse(argc, argv)) return *exit;
    // Filled in after parsing, so that a folder from the command line wins.
    if (options.dataDirectory.empty()) options.dataDirectory = engine::AppOptions::DefaultDataDirectory("vextors");

    engine::RegisterComponents();
    game::RegisterComponents();
    engine::Random::Seed(std::random_device()());
    engine::Application::QuitOnSignals();

    // The optional lets the constructor run inside the `try` while the application outlives that
    // block.
    std::optional<engine::Application> application;
    try {
        application.emplace(options);
    } catch (const engine::StorageError& error) {
        PrintError(error);
        // There is no window yet, so this goes through the class rather than an object.
        engine::Window::ShowError("Vextors",
                                  game::StartFailureText(error.what(), options.dataDirectory, options.device.language));
        return 1;
    }
    engine::Window window("Vextors");
    try {
        application->Start();
    } catch (const engine::ContentError& error) {
        PrintError(error);
        // A player who started the game from the desktop has no terminal to read.
        window.ShowError(game::StartFailureText(error.what(), options.dataDirectory, options.device.language));
        return 1;
    }
    engine::RunFrameLoop(*application, window);
    return 0;
} catch (const std::exception& error) {
    PrintError(error);
    return 1;
}
