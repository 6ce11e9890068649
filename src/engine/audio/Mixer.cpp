#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/Sound.h"
#include "engine/base/Content.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
/// Cutting a wave off, or starting one mid-swing, makes a click.
constexpr int kFadeMilliseconds = 120;
/// How fast an effect makes way when every channel sounds.
constexpr int kMakeWayMilliseconds = 15;
/// A volley's hits land together; stacked, they would only be louder, and clip.
constexpr int kFramesBetweenRepeats = 3;

int ToMixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

Mixer::~Mixer() {
    if (!m_IsOpen) return;
    Mix_HaltChannel(-1);
    m_Loaded.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::OpenDevice() {
    m_IsOpen = Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) == 0;
    if (m_IsOpen) {
        Mix_AllocateChannels(kChannelCount);
    } else {
        Log::Info("Playing without sound: {}", Mix_GetError());
    }
}

void Mixer::SetMuted(bool isMuted) {
    if (m_IsOpen) Mix_MasterVolume(isMuted ? 0 : MIX_MAX_VOLUME);
}

void Mixer::PlayClip(const AudioSource& source, const Sound& sound, float volume, bool loops) {
    if (Mix_Chunk* samples = Samples(sound)) Start(source, samples, volume, true, loops);
}

void Mixer::PlayOneShot(const AudioSource& source, const Sound& sound, float volume) {
    Mix_Chunk* samples = volume > 0 ? Samples(sound) : nullptr;
    const auto hasJustStarted = [samples](const Channel& channel) {
        return channel.samples == samples && Time::Frame() - channel.startFrame < kFramesBetweenRepeats;
    };
    if (samples && std::ranges::none_of(m_Channels, hasJustStarted)) Start(source, samples, volume, false, false);
}

void Mixer::SetVolume(const AudioSource& source, float volume) {
    for (int index = 0; index < kChannelCount; ++index) {
        if (m_Channels[index].source == &source) Mix_Volume(index, ToMixerVolume(volume));
    }
}

int Mixer::PlayingCount() const { return m_IsOpen ? Mix_Playing(-1) : 0; }

Mix_Chunk* Mixer::Samples(const Sound& sound) {
    if (!m_IsOpen) return nullptr;
    const auto [entry, isNew] = m_Loaded.try_emplace(sound.Path(), nullptr, Mix_FreeChunk);
    if (isNew) {
        const std::string file = fmt::format("{}/{}.wav", Content::SoundFolder(), sound.Path());
        entry->second.reset(Mix_LoadWAV(file.c_str()));
        if (!entry->second) Log::Warning("Cannot play {}: {}", file, Mix_GetError());
    }
    return entry->second.get();
}

void Mixer::Start(const AudioSource& source, Mix_Chunk* samples, float volume, bool isClip, bool loops) {
    const int index = ChooseChannel();
    if (index < 0) return;
    if (Mix_Playing(index)) {
        // In such a din one effect more goes unheard, but one cut off clicks: the oldest fades, and this one is
        // dropped. A silent one refuses to fade, and it can make way at once without a click.
        if (Mix_FadingChannel(index) == MIX_FADING_OUT) return;
        if (Mix_FadeOutChannel(index, kMakeWayMilliseconds) > 0) return;
    }
    // Halting a fade restores the channel's old volume, so that comes first.
    Mix_HaltChannel(index);
    Mix_Volume(index, ToMixerVolume(volume));
    if (isClip) {
        Mix_FadeInChannel(index, samples, loops ? -1 : 0, kFadeMilliseconds);
    } else {
        Mix_PlayChannel(index, samples, loops ? -1 : 0);
    }
    m_Channels[index] = {&source, samples, isClip, Time::Frame()};
}

/// A silent one, or else the one with the oldest effect.
int Mixer::ChooseChannel() const {
    int oldest = -1;
    for (int index = 0; index < kChannelCount; ++index) {
        if (!Mix_Playing(index)) return index;
        const Channel& channel = m_Channels[index];
        if (!channel.isClip && (oldest < 0 || channel.startFrame < m_Channels[oldest].startFrame)) oldest = index;
    }
    return oldest;
}

void Mixer::Stop(const AudioSource& source, bool oneShotsToo) {
    for (int index = 0; index < kChannelCount; ++index) {
        Channel& channel = m_Channels[index];
        if (channel.source != &source || !(channel.isClip || oneShotsToo)) continue;
        // A channel at volume 0 refuses to fade.
        if (Mix_FadeOutChannel(index, kFadeMilliseconds) == 0) Mix_HaltChannel(index);
        channel = {};
    }
}

}  // namespace engine
