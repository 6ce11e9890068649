/*
 * Raises a keyed table's two errors: ForEachRow catches the std::invalid_argument for a taken key
 * row by row, but not the std::out_of_range for an absent one.
 */
#include "config/KeyedTable.h"

#include <fmt/core.h>

#include <stdexcept>

namespace game::detail {

void ThrowDuplicateKey(std::string_view table, int key) {
    throw std::invalid_argument(fmt::format("{} {} is already there", table, key));
}

void ThrowMissingKey(std::string_view table, int key) {
    throw std::out_of_range(fmt::format("the configuration has no {} {}", table, key));
}

}  // namespace game::detail
