#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "playtest/Line.h"

namespace playtest {

class Playtest;

/// One kind of script line.
struct Command {
    enum class Needs { RunningGame, Nothing };

    /// The verb and its arguments, as in "until NAME [SECONDS]". Lines are checked against it: brackets mark what may
    /// be left out, and a last TEXT takes any number of words.
    std::string_view usage;
    std::string_view help;
    /// Throws `Failure` when the line fails.
    void (*run)(Playtest&, const Line&);
    Needs needs = Needs::RunningGame;
};

using Commands = std::vector<Command>;

/// The topics, each in the file of its name. A new one also goes into the list in Commands.cpp.
Commands SetupCommands();
Commands TimeCommands();
Commands StateCommands();
Commands InputCommands();
Commands ScreenCommands();
Commands PictureCommands();
Commands MatchCommands();

/// Fails when there is no such verb, or the line has too few or too many arguments.
const Command& FindCommand(const Line& line);
std::string DescribeCommands();

}  // namespace playtest
