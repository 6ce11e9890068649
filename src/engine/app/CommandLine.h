#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace engine {

/// A program's options, read from its command line. The parser is slow to compile, so only CommandLine.cpp sees it.
class CommandLine {
public:
    enum class Shown { Plainly, WithDefault, Required };

    explicit CommandLine(const std::string& description);
    ~CommandLine();

    /// A name without dashes is positional.
    void Add(const std::string& name, std::string& value, const std::string& help, Shown shown = Shown::Plainly);
    void Add(const std::string& name, uint64_t& value, const std::string& help, Shown shown = Shown::Plainly);
    void Add(const std::string& name, std::function<void(const std::string&)> apply, const std::string& help);
    void AddFlag(const std::string& name, bool& value, const std::string& help);
    void SetVersion(const std::string& text);
    void SetFooter(const std::string& text);

    /// Empty when the program goes on. Otherwise it has printed its help, its version or what was wrong, and ends
    /// with that code.
    std::optional<int> Parse(int argc, char** argv);

private:
    std::unique_ptr<CLI::App> m_App;
};

}  // namespace engine
