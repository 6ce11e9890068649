#include "engine/scene/Registry.h"

namespace engine {

// Each is defined in its folder's Register.cpp.
void RegisterSceneComponents();
void RegisterAudioComponents();
void RegisterRenderComponents();

void RegisterComponents() {
    RegisterSceneComponents();
    RegisterAudioComponents();
    RegisterRenderComponents();
}

}  // namespace engine
