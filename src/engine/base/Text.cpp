/*
 * Parses numbers, fills text patterns, and cuts, joins and recases UTF-8 strings. Parsing reports
 * failure as an empty optional, and `FormatList` uses that to leave a placeholder it cannot fill
 * as plain text. Everything that works by character goes through `TakeCodePoint`, which shortens
 * the view it is given, so the callers loop until the view is empty.
 */
#include "engine/base/Text.h"

#include <utf8proc.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes no leading plus, so one is dropped. In `+-5` it stays, which makes the
    // parse fail.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so `12px` fails. The last test turns away `inf` and `nan`,
    // which `from_chars` accepts.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return {};
    return value;
}

/// `inside` is what stands between a pair of braces.
std::optional<std::string> FillPlaceholder(std::string_view inside, std::span<const TextArgument> arguments) {
    const size_t colon = inside.find(':');
    const auto index = ParseInt(inside.substr(0, colon));
    // An inner brace means that the outer one was plain text: `{0:{1}` writes `{0:` and then fills
    // `{1}`.
    if (!index || *index < 0 || *index >= std::ssize(arguments) || Contains(inside, "{")) return {};
    // For `0:F2` the argument gets `F2`; without a colon it gets an empty format.
    return arguments[*index].ToText(colon == inside.npos ? std::string_view() : inside.substr(colon + 1));
}

std::string MapCodePoints(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::string mapped;
    mapped.reserve(text.size());
    while (!text.empty()) AppendUtf8(mapped, map(TakeCodePoint(text)));
    return mapped;
}

}  // namespace

std::string FormatList(std::string_view pattern, std::span<const TextArgument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        // The text filled in is never scanned again, so braces inside an argument are harmless to
        // the pattern.
        const size_t close = pattern[0] == '{' ? pattern.find('}') : pattern.npos;
        const auto filled =
            close == pattern.npos ? std::nullopt : FillPlaceholder(pattern.substr(1, close - 1), arguments);
        if (filled) {
            text += *filled;
            pattern.remove_prefix(close + 1);
        } else {
            text += pattern[0];
            // A doubled brace writes one: `{{0}}` fails as a placeholder because its inside is
            // `{0`, and comes out as `{0}`. A single brace that opens nothing usable is copied, so
            // `{9}` with one argument stays `{9}`.
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    // For text that is all blanks the search gives `npos`, and adding 1 wraps it to a length of 0.
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (true) {
        const size_t end = text.find(separator);
        // Empty pieces are kept: `a,,b` gives three, and an empty text gives one.
        pieces.emplace_back(text.substr(0, end));
        if (end == text.npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string text;
    for (const auto& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != pieces.data()) text += separator;
        text += piece;
    }
    return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at the start forever. The search resumes after each match, so
    // replacing `aa` by `b` in `aaa` gives `ba`.
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::string ToUpper(std::string_view text) { return MapCodePoints(text, utf8proc_toupper); }
std::string ToLower(std::string_view text) { return MapCodePoints(text, utf8proc_tolower); }

char32_t TakeCodePoint(std::string_view& text) {
    utf8proc_int32_t codePoint = 0;
    const auto length =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &codePoint);
    // The text must not be empty. A malformed byte is skipped alone and read as the replacement
    // character, so every call moves on and the loops end.
    text.remove_prefix(length > 0 ? length : 1);
    return length > 0 ? static_cast<char32_t>(codePoint) : kReplacementCharacter;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    // UTF-8 needs at most four bytes for a code point.
    utf8proc_uint8_t bytes[4];
    const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(codePoint), bytes);
    text.append(reinterpret_cast<const char*>(bytes), length);
}

size_t CountCodePoints(std::string_view text) {
    size_t count = 0;
    for (; !text.empty(); ++count) TakeCodePoint(text);
    return count;
}

std::string_view FirstCodePoints(std::string_view text, size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) TakeCodePoint(rest);
    // Measured by what is left over, so the cut never splits a character, and the result is a view
    // into the caller's text.
    return text.substr(0, text.size() - rest.size());
}

}  // namespace engine
