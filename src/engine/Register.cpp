#include "engine/scene/Registry.h"

namespace engine {

// Each is defined in its folder's Register.cpp.
void RegisterSceneComponents();
void RegisterAudioComponents();

void RegisterComponents() {
    RegisterSceneComponents();
    RegisterAudioComponents();
}

}  // namespace engine
