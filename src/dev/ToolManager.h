#pragma once

#include "core/Engine.h"

namespace game {

/// Marks the root of a developer scene's tools. It does nothing.
class ToolManager : public Component {};

/// Marks the canvas of a developer scene's tools. It does nothing.
class GUIToolManager : public Component {};

}  // namespace game
