/*
 * Synthesises an instrument by rendering every unison copy of every voice separately and adding
 * them, panned, into one buffer. A sample passes from the oscillator through distortion and
 * whichever filters are set, and then the envelope. Pitch, modulation depth and filter cutoffs are
 * refreshed only at intervals. Phases and noise seeds are fixed, so the same voice and note render
 * the same way each time.
 */
#include "Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace sounds {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
/// Pitch and filters are worked out anew after this many samples.
constexpr size_t kControlInterval = 16;

// Falls from 1 to exp(-3), about 0.05, at `seconds`, which must be above 0.
float Remaining(float time, float seconds) { return std::exp(-3 * time / seconds); }
float FromCents(float cents) { return std::exp2(cents / 1200); }
// Works for negative phases too: -0.25 becomes 0.75.
float Wrap(float phase) { return phase - std::floor(phase); }

/// Rounds off the jump of a saw or square wave (PolyBLEP), which would otherwise alias.
float JumpCorrection(float phase, float step) {
    // Only samples within one step of the jump are touched: with a step of 0.1, phase 0.05 gives
    // -0.25 and phase 0.95 gives 0.25.
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

// Keeps a reference to the voice, which must outlive it. The copy's number sets the starting phase
// and the noise seed, so that unison copies do not run in step. Tune() has to come before Next(),
// as the step is 0 until then.
class Oscillator {
public:
    Oscillator(const Voice& voice, int copy)
        : m_Voice(voice), m_Phase(Wrap(copy * 0.37f)), m_Noise(7919 * (copy + 1)) {}

    void Tune(float hertz, float fmDepth) {
        m_Step = hertz / kSampleRate;
        // From radians to cycles, the unit of the phases.
        m_FmDepth = fmDepth / (2 * kPi);
    }

    float Next() {
        // The modulation bends only the phase that is read; `m_Phase` itself advances evenly, so
        // the pitch does not drift.
        const float phase = m_Voice.fm ? Wrap(m_Phase + m_FmDepth * std::sin(2 * kPi * m_FmPhase)) : m_Phase;
        m_Phase = Wrap(m_Phase + m_Step);
        m_FmPhase = Wrap(m_FmPhase + m_Step * m_Voice.fmRatio);
        switch (m_Voice.wave) {
            case Wave::Sine: return std::sin(2 * kPi * phase);
            // The shift makes it start at 0 and rise, like the sine: phase 0.25 gives 1, phase
            // 0.75 gives -1.
            case Wave::Triangle: return 4 * std::abs(Wrap(phase + 0.75f) - 0.5f) - 1;
            case Wave::Saw: return Saw(phase);
            // Two saws half a cycle apart leave a square, with both edges already rounded: at
            // phase 0.25 it is 0.5 - (-0.5) = 1.
            case Wave::Square: return Saw(Wrap(phase + 0.5f)) - Saw(phase);
            case Wave::Noise: return 2.0f * m_Noise() / m_Noise.max() - 1;
        }
        return 0;
    }

private:
    float Saw(float phase) const { return 2 * phase - 1 - JumpCorrection(phase, m_Step); }

    const Voice& m_Voice;
    float m_Phase;
    float m_Step = 0;
    float m_FmPhase = 0;
    float m_FmDepth = 0;
    std::minstd_rand m_Noise;
};

/// A state-variable filter in the trapezoidal form, which stays stable while it is swept.
class Filter {
public:
    struct Outputs {
        float low, band, high;
    };

    void Tune(float hertz, float resonance) {
        // The tangent grows without bound towards half the sample rate, so the cutoff is capped at
        // 0.45 of it, 19845 Hz.
        m_Gain = std::tan(kPi * std::min(hertz / kSampleRate, 0.45f));
        m_Damping = 1 / resonance;
    }

    Outputs Process(float input) {
        const float high = (input - (m_Damping + m_Gain) * m_Band - m_Low) / (1 + m_Gain * (m_Gain + m_Damping));
        const float band = m_Gain * high + m_Band;
        const float low = m_Gain * band + m_Low;
        m_Band = m_Gain * high + band;
        m_Low = m_Gain * band + low;
        // The band output peaks at the resonance; multiplying by its inverse brings that peak back
        // to 1.
        return {low, band * m_Damping, high};
    }

private:
    float m_Gain = 0;
    float m_Damping = 1;
    float m_Band = 0;
    float m_Low = 0;
};

// Attack, decay and release are divisors and must be above 0. The release scales whatever level
// the note has reached, so letting go early causes no jump; halfway through, its square leaves a
// quarter.
float Envelope(const Voice& voice, float time, float heldSeconds) {
    const float rise = std::min(time / voice.attack, 1.0f);
    const float fall =
        voice.sustain + (1 - voice.sustain) * Remaining(std::max(time - voice.attack, 0.0f), voice.decay);
    const float release = 1 - std::clamp((time - heldSeconds) / voice.release, 0.0f, 1.0f);
    return rise * fall * release * release;
}

/// `spread` places this copy of the voice between -1 and 1.
Audio PlayCopy(const Voice& voice, int copy, float spread, float noteHertz, float heldSeconds) {
    Oscillator oscillator(voice, copy);
    Filter lowpass, bandpass, highpass;
    // The buffer ends just as the release reaches 0.
    Audio audio(SampleCount(heldSeconds + voice.release));
    for (size_t index = 0; index < audio.size(); ++index) {
        const float time = static_cast<float>(index) / kSampleRate;
        if (index % kControlInterval == 0) {
            const float cents = voice.detune * spread + voice.vibrato * std::sin(2 * kPi * voice.vibratoRate * time);
            // A pitch sweep replaces both the note and the ratio, but detuning and vibrato still
            // apply.
            oscillator.Tune((voice.pitch ? voice.pitch.At(time) : noteHertz * voice.ratio) * FromCents(cents),
                            voice.fm.At(time));
            lowpass.Tune(voice.lowpass.At(time), voice.resonance);
            bandpass.Tune(voice.bandpass.At(time), voice.resonance);
            highpass.Tune(voice.highpass.At(time), voice.resonance);
        }
        float sample = oscillator.Next();
        // The division keeps a full-scale sample at full scale, whatever the drive.
        if (voice.drive > 0) sample = std::tanh(sample * voice.drive) / std::tanh(voice.drive);
        if (voice.lowpass) sample = lowpass.Process(sample).low;
        if (voice.bandpass) sample = bandpass.Process(sample).band;
        if (voice.highpass) sample = highpass.Process(sample).high;
        audio[index] = Frame{sample, sample} * Envelope(voice, time, heldSeconds);
    }
    return audio;
}

}  // namespace

// Sliding from 800 to 200 in 0.1 s, it has reached about 230 at 0.1 s.
float Sweep::At(float time) const { return from == to ? from : to + (from - to) * Remaining(time, seconds); }

Audio Play(const Instrument& instrument, float noteHertz, float noteSeconds) {
    constexpr float kUnisonWidth = 0.8f;
    Audio audio;
    for (const Voice& voice : instrument) {
        // A struck voice ignores the note's length. Two decays take it to about 0.05 * 0.05 =
        // 1/400 of its level, low enough to stop.
        const float naturalLength = voice.sustain > 0 ? noteSeconds : voice.attack + 2 * voice.decay;
        for (int copy = 0; copy < voice.unison; ++copy) {
            // Three copies get -1, 0 and 1. A single one stays in the middle, which also avoids
            // dividing by 0.
            const float spread = voice.unison > 1 ? 2.0f * copy / (voice.unison - 1) - 1 : 0;
            // Copies out of step add up in power rather than amplitude, hence the square root of
            // their number.
            MixInto(audio, PlayCopy(voice, copy, spread, noteHertz, voice.length > 0 ? voice.length : naturalLength),
                    SampleCount(voice.at),
                    Pan(spread * kUnisonWidth) * (voice.gain / std::sqrt(static_cast<float>(voice.unison))));
        }
    }
    return audio;
}

}  // namespace sounds
