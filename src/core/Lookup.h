#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

/// The registries' lookups, which give an empty value when they miss.
namespace game::lookup {

template <class Map>
typename Map::mapped_type ByName(const Map& table, std::string_view name) {
    const auto found = table.find(name);
    return found == table.end() ? typename Map::mapped_type() : found->second;
}

template <class T>
T ByPosition(const std::vector<T>& list, int position) {
    return position >= 0 && position < std::ssize(list) ? list[position] : T();
}

/// The `value` of the first entry whose `field` is `key`.
template <class Entry, class Key, class T>
T ByField(const std::vector<Entry>& entries, Key Entry::*field, Key key, T Entry::*value) {
    const auto found = std::ranges::find(entries, key, field);
    return found == entries.end() ? T() : (*found).*value;
}

}  // namespace game::lookup
