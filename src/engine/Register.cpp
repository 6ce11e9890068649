#include "engine/scene/Registry.h"

namespace engine {

// Each is defined in its folder's Register.cpp.
void RegisterSceneComponents();
void RegisterAudioComponents();
void RegisterRenderComponents();
void RegisterInterfaceComponents();

void RegisterComponents() {
    RegisterSceneComponents();
    RegisterAudioComponents();
    RegisterRenderComponents();
    RegisterInterfaceComponents();
}

}  // namespace engine
