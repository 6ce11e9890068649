#pragma once

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"

/// The engine's everyday names, which game code uses unqualified. Functions on vectors and rotations (`Distance`,
/// `Normalized`, `LookRotation` and the like) and all else keep their `engine::`.
namespace game {

using engine::Collider;
using engine::Color;
using engine::Component;
using engine::Fields;
using engine::Log;
using engine::Object;
using engine::Quat;
using engine::Ref;
using engine::Routine;
using engine::Template;
using engine::Time;
using engine::Vec2;
using engine::Vec3;

}  // namespace game
