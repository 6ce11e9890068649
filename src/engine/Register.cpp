#include "engine/scene/Registry.h"

namespace engine {

// Each is defined in its folder's Register.cpp.

void RegisterComponents() {}

}  // namespace engine
