#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

class AudioSource;
class Sound;

/// The sound device and its channels, shared by every `AudioSource`. Until a device is open, nothing here does
/// anything.
class Mixer {
public:
    Mixer() = default;
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// A machine without a sound device is not an error.
    void OpenDevice();
    void SetMuted(bool isMuted);

    void PlayClip(const AudioSource& source, const Sound& sound, float volume, bool loops);
    void PlayOneShot(const AudioSource& source, const Sound& sound, float volume);
    void SetVolume(const AudioSource& source, float volume);
    void StopClip(const AudioSource& source) { Stop(source, false); }
    void StopAll(const AudioSource& source) { Stop(source, true); }

    /// How many sounds can play at once.
    static constexpr int kChannelCount = 32;

    /// How many channels are sounding.
    int PlayingCount() const;

private:
    struct Channel {
        const AudioSource* source = nullptr;  ///< Only compared.
        const Mix_Chunk* samples = nullptr;
        bool isClip = false;
        int64_t startFrame = 0;
    };

    Mix_Chunk* Samples(const Sound& sound);
    void Start(const AudioSource& source, Mix_Chunk* samples, float volume, bool isClip, bool loops);
    int ChooseChannel() const;
    void Stop(const AudioSource& source, bool oneShotsToo);

    bool m_IsOpen = false;
    std::array<Channel, kChannelCount> m_Channels;
    std::map<std::string, std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>> m_Loaded;
};

}  // namespace engine
