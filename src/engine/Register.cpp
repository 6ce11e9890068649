#include "engine/scene/Registry.h"

namespace engine {

// Each is defined in its folder's Register.cpp.
void RegisterAudioComponents();

void RegisterComponents() { RegisterAudioComponents(); }

}  // namespace engine
