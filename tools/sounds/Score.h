#pragma once

#include <map>
#include <string>
#include <vector>

#include "Voice.h"

namespace sounds {

/// One instrument's part in a piece.
///
/// A pattern is bars parted by "|", each divided evenly among its words: a note ("F#4"), a number (that note of the
/// bar's chord, from 1), "*" (the whole chord), "x" or "o" (a loud or soft stroke), "-" (hold) or "." (rest).
struct Track {
    Instrument instrument;
    std::map<std::string, std::string> patterns;  ///< Each named by one letter.
    std::string order;                            ///< The patterns' letters as they are played; "." is a silent bar.
    int octave = 0;
    float gain = 1;
    float pan = 0;
    float echo = 0;
    float reverb = 0;
    float duck = 0;  ///< How far it gives way on every beat, to the kick drum.
};

/// A looping piece of music in four-four time.
struct Score {
    float tempo = 120;                ///< Beats a minute.
    std::vector<std::string> chords;  ///< One for each bar, as notes: "A3 C4 E4".
    std::vector<Track> tracks;
};

/// A sound effect.
struct Effect {
    Instrument voices;
    float peak = 0.9f;
    float reverb = 0;
};

Audio Render(const Score& score);
Audio Render(const Effect& effect);

std::vector<std::string> Words(const std::string& text);

}  // namespace sounds
