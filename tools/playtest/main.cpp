/*
 * Reads the command line into the options, plays the script from a file or from standard input,
 * and returns 0, or 1 with a message when an exception ends the run.
 */
#include <filesystem>
#include <iostream>

#include "engine/app/CommandLine.h"
#include "engine/base/Content.h"
#include "engine/base/File.h"
#include "playtest/Commands.h"
#include "playtest/Playtest.h"

int main(int argc, char** argv) try {
    playtest::Options options;
    std::string script;

    using Shown = engine::CommandLine::Shown;
    // Parsing fills the variables bound below, so they must outlive it, and what they hold before
    // it stays where an argument is left out.
    engine::CommandLine cli("Plays Vextors by a script, with no display and as fast as it can.");
    cli.Add("script", script, "A file, or - for standard input", Shown::Required);
    cli.Add("--seed", options.seed, "Seeds the random generator", Shown::WithDefault);
    cli.Add("--data-dir", options.app.dataDirectory, "The player's data (default: a temporary folder)");
    cli.Add("--profile", options.profileFile, "A saved profile text to start from");
    cli.Add("--settings", options.app.settingsFile, "A JSON file that overrides content/settings.json");
    cli.Add("--content", engine::Content::SetRoot, "The content folder");
    cli.Add(
        "--size", [&](const std::string& size) { options.app.SetSize(size); }, "The screen, as WxH");
    cli.Add("--scene", options.app.firstScene, "The first scene", Shown::WithDefault);
    cli.AddFlag("--dev-keys", options.app.device.hasDevKeys, "Lets the game see the developer keys");
    cli.SetFooter(playtest::DescribeCommands());
    if (const auto exit = cli.Parse(argc, argv)) return *exit;

    // "runs/a.txt" gives "runs". For "-" the folder is empty, so files named by a script from
    // standard input are looked up from the working directory.
    options.scriptFolder = std::filesystem::path(script).parent_path();
    playtest::Playtest test(options);
    if (script == "-") {
        test.Run(std::cin);
    } else {
        test.Run(engine::ReadFile(script));
    }
    // Reached only if the script ran through: a Failure goes straight to the handler below, and
    // the test is destroyed on the way.
    test.Quit();
    return 0;
} catch (const std::exception& error) {
    std::cerr << "playtest failed: " << error.what() << '\n';
    return 1;
}
