/*
 * Registers Animator so that templates can use the short key "animator".
 */
#include "engine/scene/Animator.h"

namespace engine {

void RegisterSceneComponents() { RegisterWithShortKey<Animator>("animator"); }

}  // namespace engine
