#pragma once

#include <string>

namespace engine {

/// The whole of a file that the user named. Throws an error that says which and why not.
std::string ReadFile(const std::string& path);

}  // namespace engine
