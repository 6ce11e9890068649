#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/scene/World.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
    m_Volume = Clamp01(volume);
    Use<Mixer>().SetVolume(*this, m_Volume);
}

void AudioSource::Play() {
    Use<Mixer>().StopClip(*this);
    m_IsPlaying = m_Clip && IsActive();
    if (m_IsPlaying) Use<Mixer>().PlayClip(*this, m_Clip, m_Volume, m_Loops);
}

// Nothing resumes a clip in the middle, so a pause need not keep its place.
void AudioSource::Pause() {
    m_IsPlaying = false;
    Use<Mixer>().StopClip(*this);
}

void AudioSource::Stop() {
    m_IsPlaying = false;
    Use<Mixer>().StopAll(*this);
}

void AudioSource::PlayOneShot(const Sound& sound) {
    if (!sound || !IsActive()) return;
    ++m_OneShotCount;
    m_LastOneShot = sound;
    Use<Mixer>().PlayOneShot(*this, sound, m_Volume);
}

}  // namespace engine
