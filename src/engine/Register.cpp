#include "engine/scene/Registry.h"

namespace engine {

// Each is defined in its folder's Register.cpp.
void RegisterSceneComponents();
void RegisterPhysicsComponents();
void RegisterNavigationComponents();
void RegisterAudioComponents();
void RegisterRenderComponents();
void RegisterInterfaceComponents();

void RegisterComponents() {
    RegisterSceneComponents();
    RegisterPhysicsComponents();
    RegisterNavigationComponents();
    RegisterAudioComponents();
    RegisterRenderComponents();
    RegisterInterfaceComponents();
}

}  // namespace engine
