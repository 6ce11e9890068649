#pragma once

#include <string>
#include <vector>

namespace sounds {

inline constexpr int kSampleRate = 44100;

inline size_t SampleCount(double seconds) { return static_cast<size_t>(seconds * kSampleRate + 0.5); }

/// One stereo sample.
struct Frame {
    float left = 0;
    float right = 0;

    Frame operator*(float gain) const { return {left * gain, right * gain}; }
    Frame operator+(Frame other) const { return {left + other.left, right + other.right}; }
    Frame& operator+=(Frame other) { return *this = *this + other; }
};

using Audio = std::vector<Frame>;

/// The gains that put a sound at -1 (left) to 1 (right).
Frame Pan(float position);
/// Adds `part` from that sample on, growing `mix` if need be.
void MixInto(Audio& mix, const Audio& part, size_t start, Frame gain = {1, 1});

/// The repeats alone, bouncing from side to side and growing duller.
Audio Echo(const Audio& dry, double delaySeconds);
/// The reverberation alone, of a hall.
Audio Reverb(const Audio& dry);
/// Takes out what is too low to hear, which would only use up headroom and thump at the ends.
void RemoveRumble(Audio& audio);
/// Lays what rings on past the end over the beginning, so that the seam of the loop is like any other moment.
void FoldIntoLoop(Audio& audio, size_t length);
/// Cuts the silence off the end, and fades what is left of it.
void TrimTail(Audio& audio);

void ScaleToPeak(Audio& audio, float peak);
/// Brings the average level to `rms` and rounds off the peaks, so that none reaches full scale.
void ScaleToLoudness(Audio& audio, float rms);

void WriteWav(const Audio& audio, const std::string& path);

}  // namespace sounds
