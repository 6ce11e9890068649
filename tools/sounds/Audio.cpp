/*
 * Mixes, filters, levels and stores stereo buffers. Echo and reverberation are built on the same
 * ring buffer; they return only the wet signal, longer than the dry by the ring-out time, for the
 * caller to mix in. The trimming, folding and scaling functions change their buffer in place.
 * Samples may pass full scale in between, until scaling or the clamp in the WAV writer brings them
 * back.
 */
#include "Audio.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace sounds {
namespace {

constexpr double kRingOutSeconds = 4;

// A ring buffer: the slot at `m_Next` was filled `length` pushes ago, so Oldest() has to be read
// before Push() overwrites it. The length must be at least 1.
class DelayLine {
public:
    explicit DelayLine(size_t length) : m_Samples(length) {}

    float Oldest() const { return m_Samples[m_Next]; }
    void Push(float sample) {
        // Denormal numbers are a hundred times slower.
        m_Samples[m_Next] = std::abs(sample) < 1e-12f ? 0 : sample;
        if (++m_Next == m_Samples.size()) m_Next = 0;
    }

private:
    std::vector<float> m_Samples;
    size_t m_Next = 0;
};

/// A delay line whose output has lost some treble.
struct DullDelay {
    DelayLine line;
    float output = 0;

    // A one-pole low-pass: steady input passes unchanged, while samples alternating in sign shrink
    // to 0.6 / 1.4, about 0.43. Each call moves the filter on, so call it once a sample.
    float Read() { return output = 0.6f * line.Oldest() + 0.4f * (std::abs(output) < 1e-12f ? 0 : output); }
};

/// Schroeder's reverberator: parallel combs into a chain of all-pass filters.
class Hall {
public:
    /// Slightly different lengths for the two ears make it wide.
    explicit Hall(size_t stretch) {
        for (const size_t length : {1433, 1601, 1867, 2053, 2251, 2399})
            m_Combs.push_back({DelayLine(length + stretch)});
        for (const size_t length : {557, 347, 113}) m_AllPasses.emplace_back(length + stretch);
    }

    float Process(float input) {
        constexpr float kFeedback = 0.84f;
        float sum = 0;
        for (DullDelay& comb : m_Combs) {
            const float echo = comb.Read();
            // Feedback below 1 lets the echo die: at 0.84, low tones lose 60 dB in about 40
            // rounds, some 2.2 s for the longest comb, which fits in the ring-out.
            comb.line.Push(input + echo * kFeedback);
            sum += echo * 0.25f;
        }
        for (DelayLine& allPass : m_AllPasses) {
            const float delayed = allPass.Oldest();
            const float stored = sum + delayed * 0.6f;
            allPass.Push(stored);
            // The same 0.6 here and in `stored` is what lets every frequency through equally loud,
            // only smeared in time.
            sum = delayed - stored * 0.6f;
        }
        return sum;
    }

private:
    std::vector<DullDelay> m_Combs;
    std::vector<DelayLine> m_AllPasses;
};

// Gives silence past the end, so that the effects can run on through their ring-out.
float Mono(const Audio& audio, size_t index) {
    return index < audio.size() ? (audio[index].left + audio[index].right) / 2 : 0;
}

float Magnitude(Frame frame) { return std::max(std::abs(frame.left), std::abs(frame.right)); }

// Throwing on silence, or on an empty buffer, spares ScaleToPeak a division by zero and guarantees
// TrimTail a frame to stop at.
float Peak(const Audio& audio) {
    float peak = 0;
    for (const Frame frame : audio) peak = std::max(peak, Magnitude(frame));
    if (peak == 0) throw std::runtime_error("it is silent");
    return peak;
}

// Lowest byte first: 44100 is 0xAC44, so four bytes come out as 44 AC 00 00.
void AppendLittleEndian(std::string& bytes, size_t value, int size) {
    for (int index = 0; index < size; ++index) bytes += static_cast<char>(value >> 8 * index);
}

}  // namespace

// The squares of the two gains add up to 2 everywhere, so the power stays equal across the field:
// 1 and 1 in the middle, 0 and 1.41 at the right. Beyond -1 to 1 a root would be NaN.
Frame Pan(float position) { return {std::sqrt(1 - position), std::sqrt(1 + position)}; }

// `part` must not be `mix` itself, as the resize may move the frames being read.
void MixInto(Audio& mix, const Audio& part, size_t start, Frame gain) {
    mix.resize(std::max(mix.size(), start + part.size()));
    for (const Frame frame : part) mix[start++] += {frame.left * gain.left, frame.right * gain.right};
}

Audio Echo(const Audio& dry, double delaySeconds) {
    constexpr float kFeedback = 0.55f;
    DullDelay left{DelayLine(SampleCount(delaySeconds))};
    DullDelay right = left;
    Audio wet(dry.size() + SampleCount(kRingOutSeconds));
    for (size_t index = 0; index < wet.size(); ++index) {
        wet[index] = {left.Read(), right.Read()};
        // Only the left line hears the dry sound, and each line feeds the other: repeats come left
        // at one delay, right at two (0.55 as loud), left at three (0.30). Both were read above,
        // before either push.
        left.line.Push(Mono(dry, index) + wet[index].right * kFeedback);
        right.line.Push(wet[index].left * kFeedback);
    }
    return wet;
}

Audio Reverb(const Audio& dry) {
    Hall left(0);
    Hall right(29);
    Audio wet(dry.size() + SampleCount(kRingOutSeconds));
    for (size_t index = 0; index < wet.size(); ++index) {
        wet[index] = {left.Process(Mono(dry, index)), right.Process(Mono(dry, index))};
    }
    return wet;
}

void RemoveRumble(Audio& audio) {
    constexpr float kHertz = 25;
    constexpr float kRate = 2 * std::numbers::pi_v<float> * kHertz / kSampleRate;
    Frame rumble;
    for (Frame& frame : audio) {
        // `rumble` follows the slow part of the signal, and what is left after subtracting it is
        // the output. The estimate is updated from that output, which makes this a one-pole
        // high-pass.
        frame += rumble * -1;
        rumble += frame * kRate;
    }
}

void FoldIntoLoop(Audio& audio, size_t length) {
    // The remainder lets a tail longer than the loop wrap repeatedly: with a length of 100, frame
    // 250 lands on 50. The length must not be 0.
    for (size_t index = length; index < audio.size(); ++index) audio[index % length] += audio[index];
    audio.resize(length);
}

void TrimTail(Audio& audio) {
    // A 500th of the peak is about -54 dB.
    const float silence = Peak(audio) / 500;
    while (Magnitude(audio.back()) < silence) audio.pop_back();
    const size_t fade = std::min(SampleCount(0.01), audio.size());
    // `left` counts frames from the end, so the very last one is multiplied by 0 and the sound
    // stops without a click.
    for (size_t left = 0; left < fade; ++left) {
        Frame& frame = audio[audio.size() - 1 - left];
        frame = frame * (static_cast<float>(left) / fade);
    }
}

void ScaleToPeak(Audio& audio, float peak) {
    const float gain = peak / Peak(audio);
    for (Frame& frame : audio) frame = frame * gain;
}

void ScaleToLoudness(Audio& audio, float rms) {
    // Leaves room for the effects that play over the music.
    constexpr float kCeiling = 0.7f;
    ScaleToPeak(audio, 1);
    double energy = 0;
    for (const Frame frame : audio) energy += (frame.left * frame.left + frame.right * frame.right) / 2;
    // Dividing by the ceiling here cancels the multiplication after `tanh`, so quiet samples get
    // the plain gain. Loud ones bend: one headed for 1.4 becomes 0.7 * tanh(2), about 0.67.
    const auto gain = static_cast<float>(rms / std::sqrt(energy / audio.size())) / kCeiling;
    for (Frame& frame : audio) frame = Frame{std::tanh(frame.left * gain), std::tanh(frame.right * gain)} * kCeiling;
}

void WriteWav(const Audio& audio, const std::string& path) {
    constexpr int kFrameBytes = 4;
    std::string bytes = "RIFF";
    // The 36 bytes are what follows this field before the samples: 4 for "WAVE", 24 for the format
    // chunk and 8 for the data chunk's header.
    AppendLittleEndian(bytes, 36 + audio.size() * kFrameBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);  // The size of this chunk.
    AppendLittleEndian(bytes, 1, 2);   // PCM.
    AppendLittleEndian(bytes, 2, 2);   // Channels.
    AppendLittleEndian(bytes, kSampleRate, 4);
    AppendLittleEndian(bytes, kSampleRate * kFrameBytes, 4);
    AppendLittleEndian(bytes, kFrameBytes, 2);
    AppendLittleEndian(bytes, 16, 2);  // Bits in a sample.
    bytes += "data";
    AppendLittleEndian(bytes, audio.size() * kFrameBytes, 4);
    for (const Frame frame : audio) {
        for (const float sample : {frame.left, frame.right}) {
            // Clamping comes first, as a louder sample would wrap round in 16 bits. The cast keeps
            // the two's complement pattern, so -1 is stored as FF FF.
            AppendLittleEndian(bytes, static_cast<uint16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX)),
                               2);
        }
    }
    std::ofstream file(path, std::ios::binary);
    // Flushing here brings a failed write to light; the destructor would swallow it.
    if (!(file << bytes).flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace sounds
