#pragma once

#include <algorithm>

namespace game {

/// The first record of a list that passes the test, or null.
template <class List, class Test>
const typename List::value_type* FindFirst(const List& list, Test test) {
    const auto found = std::ranges::find_if(list, test);
    return found != list.end() ? &*found : nullptr;
}

}  // namespace game
