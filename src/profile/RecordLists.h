#pragma once

#include <algorithm>
#include <memory>
#include <vector>

/// Searches of the profile's short lists.
namespace game {

template <class T>
bool Holds(const std::vector<T>& list, const T& value) {
    return std::ranges::find(list, value) != list.end();
}

template <class T>
void AddOnce(std::vector<T>& list, const T& value) {
    if (!Holds(list, value)) list.push_back(value);
}

/// The first record whose `field` is `key`, or null.
template <class Record, class Key, class Field>
std::shared_ptr<Record> FindRecord(const std::vector<std::shared_ptr<Record>>& records, const Key& key, Field field) {
    const auto found = std::ranges::find(records, key, field);
    return found == records.end() ? nullptr : *found;
}

}  // namespace game
