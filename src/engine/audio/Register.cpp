/*
 * Makes AudioSource known to the engine as a component type.
 */
#include "engine/audio/AudioSource.h"

namespace engine {

void RegisterAudioComponents() { Register<AudioSource>(); }

}  // namespace engine
