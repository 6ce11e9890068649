#pragma once

#include <string>
#include <string_view>

namespace server {

/// A PNG of a head and shoulders, on a colour that the user id decides.
std::string DrawPortrait(std::string_view id);

}  // namespace server
