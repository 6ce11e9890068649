#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "engine/base/Content.h"
#include "engine/base/File.h"
#include "playtest/Commands.h"
#include "playtest/Playtest.h"

int main(int argc, char** argv) try {
    playtest::Options options;
    std::string script;

    CLI::App cli("Plays Vextors by a script, with no display and as fast as it can.");
    cli.add_option("script", script, "A file, or - for standard input")->required();
    cli.add_option("--seed", options.seed, "Seeds the random generator")->capture_default_str();
    cli.add_option("--data-dir", options.app.dataDirectory, "The player's data (default: a temporary folder)");
    cli.add_option("--profile", options.profileFile, "A saved profile text to start from");
    cli.add_option("--settings", options.app.settingsFile, "A JSON file that overrides content/settings.json");
    cli.add_option_function<std::string>("--content", engine::Content::SetRoot, "The content folder");
    cli.add_option_function<std::string>(
        "--size", [&](const std::string& size) { options.app.SetSize(size); }, "The screen, as WxH");
    cli.add_option("--scene", options.app.firstScene, "The first scene")->capture_default_str();
    cli.add_flag("--dev-keys", options.app.device.hasDevKeys, "Lets the game see the developer keys");
    cli.footer(playtest::DescribeCommands());
    CLI11_PARSE(cli, argc, argv);

    options.scriptFolder = std::filesystem::path(script).parent_path();
    playtest::Playtest test(options);
    if (script == "-") {
        test.Run(std::cin);
    } else {
        test.Run(engine::ReadFile(script));
    }
    test.Quit();
    return 0;
} catch (const std::exception& error) {
    std::cerr << "playtest failed: " << error.what() << '\n';
    return 1;
}
