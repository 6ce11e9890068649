/*
 * Settles on a data folder, creates it, and keeps one server object alive until standard input
 * ends; leaving `main` then destroys it.
 */
#include <filesystem>
#include <iostream>

#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "server/StandIn.h"

int main(int argc, char** argv) try {
    std::string folder;
    engine::CommandLine cli(
        "A game server for this machine. It prints its address, and runs until its input is closed.");
    cli.Add("--data-dir", folder, "Its saves and leaderboards (default: $XDG_DATA_HOME/vextors-server)");
    if (const auto exit = cli.Parse(argc, argv)) return *exit;
    if (folder.empty()) folder = engine::AppOptions::DefaultDataDirectory("vextors-server");
    std::filesystem::create_directories(folder);

    const server::StandIn standIn(folder + "/server.json");
    // `std::endl` flushes, so that a program reading through a pipe gets the address at once.
    std::cout << standIn.Address() << std::endl;
    // This maximum means "no limit" to `ignore`, so input is discarded until its end.
    std::cin.ignore(std::numeric_limits<std::streamsize>::max());
    return 0;
} catch (const std::exception& error) {
    std::cerr << "stand-in-server: " << error.what() << '\n';
    return 1;
}
