#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

/// What ends a playtest: a line that makes no sense, or a game that did not do as the line expects.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One line of a script: a verb and its arguments, which count from 0. Double quotes hold an argument with blanks.
class Line {
public:
    explicit Line(std::string_view text, int number = 0);

    const std::string& Text() const { return m_Text; }
    int NumberInScript() const { return m_Number; }
    /// Empty for a blank line or a comment, which begins with "#".
    const std::string& Verb() const { return m_Verb; }
    int Count() const { return static_cast<int>(m_Arguments.size()); }

    /// These fail when the argument is missing or is not of the kind.
    const std::string& Word(int index) const;
    double Number(int index) const;
    double Number(int index, double fallback) const { return index < Count() ? Number(index) : fallback; }
    int Whole(int index) const;
    /// That argument and all after it, as they were written.
    std::string Rest(int index) const;

private:
    struct Argument {
        std::string word;
        size_t start;
    };

    std::string m_Text;
    int m_Number;
    std::string m_Verb;
    std::vector<Argument> m_Arguments;
};

}  // namespace playtest
