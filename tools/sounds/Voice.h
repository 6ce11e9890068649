#pragma once

#include <vector>

#include "Audio.h"

namespace sounds {

enum class Wave { Sine, Triangle, Saw, Square, Noise };

/// A value that slides from `from` towards `to`, covering all but a twentieth of the way in `seconds`.
struct Sweep {
    float from = 0;
    float to = 0;
    float seconds = 1;

    float At(float time) const;
    explicit operator bool() const { return from > 0; }
};

/// An oscillator, its filters and its envelope. Times are seconds and frequencies hertz.
struct Voice {
    Wave wave = Wave::Sine;
    Sweep pitch;        ///< When it is not set, the voice follows the note.
    float ratio = 1;    ///< To the note's frequency.
    int unison = 1;     ///< Copies, spread in pitch and from left to right.
    float detune = 0;   ///< Of the outermost copies, in cents.
    float vibrato = 0;  ///< Cents.
    float vibratoRate = 5.5f;
    Sweep fm;  ///< The depth of the phase modulation that makes bells and metal.
    float fmRatio = 1;

    Sweep lowpass;
    Sweep bandpass;
    Sweep highpass;
    float resonance = 0.7f;  ///< The filters' Q.
    float drive = 0;         ///< Distortion, before the filters.

    float at = 0;
    float attack = 0.002f;
    float decay = 0.2f;  ///< To within a twentieth of `sustain`.
    float sustain = 0;   ///< The level while the note is held. With none, the voice is struck and rings out.
    float length = 0;    ///< How long it is held, if not for as long as the note.
    float release = 0.05f;
    float gain = 1;
};

/// Voices that sound together.
using Instrument = std::vector<Voice>;

Audio Play(const Instrument& instrument, float noteHertz, float noteSeconds);

}  // namespace sounds
