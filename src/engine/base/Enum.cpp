/*
 * Turns the compiler's spelling of a list of enumeration values into a table of names, and
 * searches that table in either direction. The names are views into the spelling, which must
 * outlive the table.
 */
#include "engine/base/Enum.h"

#include <algorithm>

namespace engine::detail {

// The spelling ends "= {(ns::Kind)-1, ns::Kind::FIRST, ns::Kind::SECOND, (ns::Kind)2}]": unnamed values are casts.
std::vector<EnumEntry> ReadEnumEntries(std::string_view spelling) {
    std::vector<EnumEntry> entries;
    spelling = spelling.substr(0, spelling.rfind('}'));
    spelling.remove_prefix(spelling.find("= {") + 3);
    // The list starts at -1, and unnamed values count too, so position gives the value: in the
    // example above, FIRST is 0 and SECOND is 1.
    for (int value = -1; !spelling.empty(); ++value) {
        const std::string_view item = spelling.substr(0, spelling.find(", "));
        spelling.remove_prefix(std::min(item.size() + 2, spelling.size()));
        if (!item.starts_with('(')) entries.push_back({value, item.substr(item.rfind(':') + 1)});
    }
    return entries;
}

std::string_view FindEnumName(std::span<const EnumEntry> entries, int value) {
    const auto found = std::ranges::find(entries, value, &EnumEntry::value);
    return found == entries.end() ? std::string_view() : found->name;
}

std::optional<int> FindEnumValue(std::span<const EnumEntry> entries, std::string_view name) {
    const auto found = std::ranges::find(entries, name, &EnumEntry::name);
    return found == entries.end() ? std::nullopt : std::optional(found->value);
}

}  // namespace engine::detail
