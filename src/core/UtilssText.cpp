/*
 * Formats countdowns, converts texts to and from bytes, and looks up enum values and colours by
 * name. The countdown functions cut the time to whole seconds first, so 59.9 shows as 59, and then
 * split it by the shared unit constants. Name lookups ignore case by lowering both sides.
 * Unsuitable input is handled in two ways: trimming and enum parsing throw, while a colour falls
 * back to transparent black.
 */
#include <fmt/core.h>

#include "core/Utilss.h"
#include "engine/base/Text.h"

namespace game::Utilss {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

// `GetColor` feeds the second text back to itself, so it must be a hex code: an entry that led
// back to its own name would recurse without end.
constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"aqua", "#00ffff"},    {"black", "#000000"},    {"blue", "#0000ff"},      {"brown", "#a52a2a"},
    {"cyan", "#00ffff"},    {"darkblue", "#00008b"}, {"fuchsia", "#ff00ff"},   {"green", "#008000"},
    {"gray", "#808080"},    {"grey", "#808080"},     {"lightblue", "#add8e6"}, {"lime", "#00ff00"},
    {"magenta", "#ff00ff"}, {"maroon", "#800000"},   {"navy", "#000080"},      {"olive", "#808000"},
    {"orange", "#ffa500"},  {"purple", "#800080"},   {"red", "#ff0000"},       {"silver", "#c0c0c0"},
    {"teal", "#008080"},    {"white", "#ffffff"},    {"yellow", "#ffff00"},
};

bool IsSameName(std::string_view a, std::string_view b) { return engine::ToLower(a) == engine::ToLower(b); }

std::string CoolDownText(double seconds, fmt::format_string<int> days, fmt::format_string<int, int, int> clock) {
    const int whole = engine::TruncateToInt(seconds);
    // Each remainder strips the larger units before the division: 90061 seconds leave 3661 after
    // one day, which gives "1:01:01:01" in the plain format. Below a day the prefix is left out.
    return (whole >= kDay ? fmt::format(days, whole / kDay) : "") +
           fmt::format(clock, whole % kDay / kHour, whole % kHour / kMinute, whole % kMinute);
}

}  // namespace

std::string GetTimeStringFromSecond(double time) {
    // The shorter format supplies hours and minutes, so a change to it shows here too.
    return fmt::format("{}:{:02}", GetTimeStringFromSecond2(time), engine::TruncateToInt(time) % kMinute);
}

std::string GetTimeStringFromSecond2(double time) {
    const int whole = engine::TruncateToInt(time);
    return fmt::format("{:02}:{:02}", whole / kHour, whole % kHour / kMinute);
}

std::string GetTimeStringFromSecond3(double time) {
    const int whole = engine::TruncateToInt(time);
    return fmt::format("{:02}:{:02}", whole / kMinute, whole % kMinute);
}

std::string GetTextCoolDown2(double secondTotal) { return CoolDownText(secondTotal, "{}:", "{:02}:{:02}:{:02}"); }

std::string GetTextCoolDown(double secondTotal) { return CoolDownText(secondTotal, "{}D:", "{:02}H:{:02}M:{:02}S"); }

std::string GetTimeString(int totalSeconds) {
    return fmt::format("{}:{:02}", totalSeconds / kMinute, totalSeconds % kMinute);
}

std::string RandomString(int length) {
    // Fifty characters: the digits and the letters from A to T in both cases.
    constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTabcdefghijklmnopqrst";
    std::string text;
    for (int i = 0; i < length; ++i) text += engine::Random::Pick(kAlphabet);
    return text;
}

std::string TrimString(std::string_view text) {
    // Without this check, `size() - 2` would wrap round to a huge count for a shorter text.
    // Exactly two characters give an empty text.
    if (text.size() < 2) throw std::out_of_range("TrimString: fewer than two characters");
    return std::string(text.substr(1, text.size() - 2));
}

std::vector<uint8_t> GetBytes(std::u16string_view text) {
    std::vector<uint8_t> bytes;
    for (const char16_t unit : text) {
        // The euro sign, 0x20AC, becomes 0xAC and then 0x20, whatever the byte order of the
        // machine.
        bytes.push_back(unit & 0xff);
        bytes.push_back(unit >> 8);
    }
    return bytes;
}

std::u16string GetString(std::span<const uint8_t> bytes) {
    std::u16string text;
    // The bound is written as `i + 1` because `size() - 1` would wrap round for an empty span. An
    // odd last byte is ignored.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) text += static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8);
    return text;
}

int ParseEnum(std::span<const engine::EnumEntry> entries, std::string_view name) {
    for (const auto& entry : entries) {
        // The first match wins when two names differ in case alone.
        if (IsSameName(entry.name, name)) return entry.value;
    }
    throw std::invalid_argument(fmt::format("Requested value '{}' was not found", name));
}

engine::Color GetColor(std::string_view hex) {
    for (const auto& [name, digits] : kNamedColors) {
        // "Red" comes back as "#ff0000", which matches no name and so goes on to the parser.
        if (IsSameName(name, hex)) return GetColor(digits);
    }
    return engine::Color::Parse(hex).value_or(engine::kClear);
}

}  // namespace game::Utilss
