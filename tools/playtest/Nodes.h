#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

/// A script names an object by its name, or by the end of its path: "PopupWin/BtnClose".
namespace playtest {

/// The active objects that go by this name, in tree order.
std::vector<engine::Object*> FindNodes(std::string_view node);
bool IsShown(std::string_view node);

}  // namespace playtest
