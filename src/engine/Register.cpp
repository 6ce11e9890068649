/*
 * Gathers the engine's component registration behind one call, RegisterComponents, which runs the
 * function of each folder in turn. A new folder needs both a declaration and a call here.
 */
#include "engine/scene/Registry.h"

namespace engine {

// Each is defined in its folder's Register.cpp.
void RegisterSceneComponents();
void RegisterRoomComponents();
void RegisterPhysicsComponents();
void RegisterNavigationComponents();
void RegisterAudioComponents();
void RegisterRenderComponents();
void RegisterInterfaceComponents();

void RegisterComponents() {
    RegisterSceneComponents();
    RegisterRoomComponents();
    RegisterPhysicsComponents();
    RegisterNavigationComponents();
    RegisterAudioComponents();
    RegisterRenderComponents();
    RegisterInterfaceComponents();
}

}  // namespace engine
