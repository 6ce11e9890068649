#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// One whole number from the preference store in that folder, read as by a bystander: without its lock, read-only,
/// never waiting for another program and never mending anything, for what the game says when the store itself could
/// not be opened. Empty when the store, the value or its checksum cannot be read as it was written.
std::optional<int> PeekPrefInt(const std::string& directory, std::string_view key);

}  // namespace engine
