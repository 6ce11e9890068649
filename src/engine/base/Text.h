#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Texts are UTF-8. Numbers are written and read the same way in every locale.
namespace engine {

/// A number or text that fills a placeholder. It only views its text, so it lives no longer than a call.
class TextArgument {
public:
    template <std::integral T>
    TextArgument(T number) : m_Value(static_cast<int64_t>(number)) {}
    TextArgument(float number) : m_Value(number) {}
    TextArgument(double number) : m_Value(number) {}
    TextArgument(const char* text) : m_Value(std::string_view(text)) {}
    TextArgument(const std::string& text) : m_Value(std::string_view(text)) {}
    TextArgument(std::string_view text) : m_Value(text) {}

    std::string ToText(std::string_view format) const;

private:
    std::variant<int64_t, float, double, std::string_view> m_Value;
};

/// Writes a number. Halves round away from zero, and what rounds to zero has no sign.
///
/// | format | gives |
/// |---|---|
/// | none | the shortest text that reads back as the same number: 12, 0.1, 1E+20 |
/// | "G15" | the same with at most 15 significant digits |
/// | "F2", "N0" | that many decimals; "N" also puts commas between thousands |
/// | "D2", "X2" | a whole number, decimal or hexadecimal, with at least that many digits |
/// | "00", "0.0", "#,0.##" | "0" is a digit that is always shown, "#" one that is shown when it matters |
inline std::string ToText(TextArgument number, std::string_view format = {}) { return number.ToText(format); }

std::string FormatList(std::string_view pattern, std::span<const TextArgument> arguments);

/// Fills "{0}" and "{1:0.0}"; "{{" and "}}" are braces. The pattern is often a translation, so a stray brace or a
/// placeholder without an argument is left as it stands.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    const std::initializer_list<TextArgument> list{TextArgument(arguments)...};
    return FormatList(pattern, {list.begin(), list.size()});
}

/// Empty unless the whole text, blanks around it aside, is one finite number that the type can hold.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
std::string_view Trim(std::string_view text);
/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
/// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// Takes the first character off a text that is not empty. A malformed byte reads as U+FFFD.
char32_t TakeCodePoint(std::string_view& text);
void AppendUtf8(std::string& text, char32_t codePoint);
size_t CountCodePoints(std::string_view text);
/// The first `count` characters.
std::string_view FirstCodePoints(std::string_view text, size_t count);

}  // namespace engine
