#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// The names of an `enum class`'s values, taken from the compiler so that no list can fall out of step.
namespace engine {

/// Values from -1 up to this bound have names. Specialise it for an enumeration that goes higher.
template <class E>
inline constexpr int kEnumBound = 64;

struct EnumEntry {
    int value;
    std::string_view name;
};

namespace detail {

template <auto... Values>
constexpr std::string_view SpellValues() {
    return __PRETTY_FUNCTION__;
}

/// The compiler spells a value that has no name as a cast, "(E)5", and the values of an enumeration that it has seen
/// only declared all so.
constexpr bool NamesAny(std::string_view spelling, int values) {
    // The function's own "()" closes one more.
    return std::ranges::count(spelling, ')') < values + 1;
}

std::vector<EnumEntry> ReadEnumEntries(std::string_view spelling);
std::string_view FindEnumName(std::span<const EnumEntry> entries, int value);
std::optional<int> FindEnumValue(std::span<const EnumEntry> entries, std::string_view name);

template <class E, int... Index>
constexpr std::string_view SpellEnum(std::integer_sequence<int, Index...>) {
    return SpellValues<static_cast<E>(Index - 1)...>();
}

}  // namespace detail

/// Every named value, in rising order.
template <class E>
std::span<const EnumEntry> EnumEntries() {
    static_assert(std::is_same_v<std::underlying_type_t<E>, int>);
    constexpr int kValues = kEnumBound<E> + 2;
    constexpr std::string_view spelling = detail::SpellEnum<E>(std::make_integer_sequence<int, kValues>());
    static_assert(detail::NamesAny(spelling, kValues), "only a declaration of the enumeration is seen here");
    static const auto entries = detail::ReadEnumEntries(spelling);
    return entries;
}

/// Empty for a value without a name.
template <class E>
std::string_view EnumName(E value) {
    return detail::FindEnumName(EnumEntries<E>(), static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = detail::FindEnumValue(EnumEntries<E>(), name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace engine
