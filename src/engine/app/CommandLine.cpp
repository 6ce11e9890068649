/*
 * Wraps the CLI11 parser. Options are bound to the caller's variables or functions first, and
 * Parse then fills or calls them.
 */
#include "engine/app/CommandLine.h"

#include <CLI/CLI.hpp>

namespace engine {
namespace {

void Show(CLI::Option& option, CommandLine::Shown shown) {
    // Captures what the variable holds at this moment, so its default must be set before Add.
    if (shown == CommandLine::Shown::WithDefault) option.capture_default_str();
    if (shown == CommandLine::Shown::Required) option.required();
}

}  // namespace

CommandLine::CommandLine(const std::string& description) : m_App(std::make_unique<CLI::App>(description)) {}

// Defined here because the unique_ptr can delete CLI::App only where that type is complete.
CommandLine::~CommandLine() = default;

void CommandLine::Add(const std::string& name, std::string& value, const std::string& help, Shown shown) {
    // The option keeps a reference to the variable, which must outlive Parse.
    Show(*m_App->add_option(name, value, help), shown);
}

void CommandLine::Add(const std::string& name, uint64_t& value, const std::string& help, Shown shown) {
    Show(*m_App->add_option(name, value, help), shown);
}

void CommandLine::Add(const std::string& name, std::function<void(const std::string&)> apply, const std::string& help) {
    m_App->add_option_function<std::string>(name, std::move(apply), help);
}

void CommandLine::AddFlag(const std::string& name, bool& value, const std::string& help) {
    m_App->add_flag(name, value, help);
}

void CommandLine::SetVersion(const std::string& text) { m_App->set_version_flag("--version", text); }

void CommandLine::SetFooter(const std::string& text) { m_App->footer(text); }

std::optional<int> CommandLine::Parse(int argc, char** argv) {
    try {
        m_App->parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // Requests for help and version arrive as ParseError too and give code 0. Other
        // exceptions, such as one thrown by an apply function, pass on to the caller.
        return m_App->exit(error);
    }
}

}  // namespace engine
