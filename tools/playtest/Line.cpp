/*
 * Splits one script line into a verb and its arguments, and turns those into text or numbers on
 * request. Parsing cannot fail; a missing or unfit argument throws only when a command asks for
 * it.
 */
#include "playtest/Line.h"

#include <fmt/core.h>

#include "engine/base/Text.h"

namespace playtest {
namespace {

constexpr std::string_view kBlanks = " \t";

}  // namespace

Line::Line(std::string_view text, int number) : m_Text(engine::Trim(text)), m_Number(number) {
    if (m_Text.starts_with('#')) return;
    size_t end = m_Text.find_first_of(kBlanks);
    m_Verb = m_Text.substr(0, end);
    // For `say "a b" 3`, start is 4 and the closing quote 8, so the word is `a b` and the search
    // resumes at 9. A quote that never closes stays in its word, which ends at the next blank.
    for (size_t start; (start = m_Text.find_first_not_of(kBlanks, end)) != m_Text.npos;) {
        const size_t closingQuote = m_Text[start] == '"' ? m_Text.find('"', start + 1) : m_Text.npos;
        const bool isQuoted = closingQuote != m_Text.npos;
        end = isQuoted ? closingQuote + 1 : m_Text.find_first_of(kBlanks, start);
        m_Arguments.push_back(
            {isQuoted ? m_Text.substr(start + 1, closingQuote - start - 1) : m_Text.substr(start, end - start), start});
    }
}

const std::string& Line::Word(int index) const {
    if (index >= Count()) throw Failure("an argument is missing");
    return m_Arguments[index].word;
}

double Line::Number(int index) const {
    if (const auto number = engine::ParseDouble(Word(index))) return *number;
    throw Failure(fmt::format("\"{}\" is not a number", Word(index)));
}

int Line::Whole(int index) const {
    if (const auto number = engine::ParseInt(Word(index))) return *number;
    throw Failure(fmt::format("\"{}\" is not a whole number", Word(index)));
}

std::string Line::Rest(int index) const {
    // The last argument comes without its quotes; a longer rest is cut from the raw text and keeps
    // them.
    return index + 1 >= Count() ? Word(index) : m_Text.substr(m_Arguments[index].start);
}

}  // namespace playtest
