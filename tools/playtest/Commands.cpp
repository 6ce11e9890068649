/*
 * Finds the command for a script line and prints the help text, both from the same topic lists.
 * The usage text serves as documentation and as the rule: its first word is matched with the verb,
 * and its spaces and brackets give the argument counts allowed.
 */
#include "playtest/Commands.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/Text.h"

namespace playtest {
namespace {

// Static, so the reference that FindCommand returns into these lists stays valid after the call.
const std::vector<Commands>& Topics() {
    static const std::vector<Commands> topics = {
        SetupCommands(),  TimeCommands(),    StateCommands(), InputCommands(),
        ScreenCommands(), PictureCommands(), MatchCommands(),
    };
    return topics;
}

// Each space stands for one argument and each bracket for an optional one: "until NAME [SECONDS]"
// takes one or two.
bool Fits(std::string_view usage, int count) {
    const auto most = std::ranges::count(usage, ' ');
    const auto least = most - std::ranges::count(usage, '[');
    return count >= least && (count <= most || usage.ends_with("TEXT") || usage.ends_with("TEXT]"));
}

}  // namespace

const Command& FindCommand(const Line& line) {
    for (const Commands& topic : Topics()) {
        for (const Command& command : topic) {
            // A usage without a space is compared whole, as find then returns npos.
            if (command.usage.substr(0, command.usage.find(' ')) != line.Verb()) continue;
            if (!Fits(command.usage, line.Count())) throw Failure(fmt::format("the form is: {}", command.usage));
            return command;
        }
    }
    throw Failure(fmt::format("there is no line \"{}\"; --help lists them", line.Verb()));
}

std::string DescribeCommands() {
    std::string text = "Script lines:\n";
    const auto describe = [&](std::string_view usage, std::string_view help) {
        text += fmt::format("  {:36}{}\n", usage, help);
    };
    for (const Commands& topic : Topics()) {
        for (const Command& command : topic) describe(command.usage, command.help);
    }
    // Described by hand because it is not among the topics.
    describe("repeat N ... end", "runs the lines between them N times");
    return text;
}

}  // namespace playtest
