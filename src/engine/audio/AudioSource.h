#pragma once

#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip, such as the music, and any number of one-shot effects, all at its volume. It falls silent when it
/// is deactivated. With no sound device it keeps the same state and plays nothing.
class AudioSource : public Component {
public:
    static void Describe(Fields<AudioSource>& fields) {
        fields("clip", &AudioSource::m_Clip);
        fields("volume", &AudioSource::m_Volume);
        fields("loop", &AudioSource::m_Loops);
        fields.Operation("Play", &AudioSource::Play);
    }

    const Sound& Clip() const { return m_Clip; }
    /// Heard from the next `Play` on.
    void SetClip(Sound clip) { m_Clip = std::move(clip); }
    float Volume() const { return m_Volume; }
    /// From 0 to 1. It also changes what is already playing.
    void SetVolume(float volume);

    /// Plays the clip from its beginning.
    void Play();
    void Pause();
    void Stop();
    /// Between `Play` and `Pause` or `Stop`.
    bool IsPlaying() const { return m_IsPlaying; }

    /// Plays an effect over whatever else is playing. None plays nothing.
    void PlayOneShot(const Sound& sound);
    /// For tests: how many one-shots were asked for, and the last.
    int OneShotCount() const { return m_OneShotCount; }
    const Sound& LastOneShot() const { return m_LastOneShot; }

private:
    void WhenDisabled() override { Stop(); }

    Sound m_Clip;
    float m_Volume = 1;
    bool m_Loops = false;

    bool m_IsPlaying = false;
    int m_OneShotCount = 0;
    Sound m_LastOneShot;
};

}  // namespace engine
