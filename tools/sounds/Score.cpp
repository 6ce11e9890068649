/*
 * Turns a score or an effect into finished audio. A track's patterns are strung together into
 * bars, parsed into notes timed in bars, and played into one buffer. The tracks are summed dry and
 * also, each in its own share, into two sends, so that one echo and one reverberation serve the
 * whole piece. Cleaning, folding and levelling follow, and their order matters.
 */
#include "Score.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace sounds {
namespace {

constexpr int kBeatsInBar = 4;
constexpr int kConcertA = 69;  ///< Pitches are MIDI note numbers.
constexpr float kMusicLoudness = 0.085f;
constexpr float kSoftStroke = 0.45f;
/// A note ends a little early, so that the next is heard to begin.
constexpr double kHeldShare = 0.92;

using Bar = std::vector<std::string>;

struct Note {
    std::vector<int> pitches;
    double start;  ///< In bars, like `length`.
    double length;
    float gain;
};

int ParsePitch(const std::string& name) {
    // The position in this string is the number of semitones above C, the spaces standing for the
    // black keys. "F#4" gives 12 * 5 + 5 + 1 = 66, and "A4" gives 69.
    const size_t semitone = std::string_view("C D EF G A B").find(name[0]);
    const std::string accidental = name.substr(1, name.size() - 2);
    if (semitone == name.npos || !std::isdigit(name.back()) ||
        (accidental != "" && accidental != "#" && accidental != "b")) {
        throw std::runtime_error("\"" + name + "\" is not a note");
    }
    return 12 * (name.back() - '0' + 1) + static_cast<int>(semitone) + (accidental == "#") - (accidental == "b");
}

std::vector<int> Pitches(const std::string& word, const std::string& chordNotes) {
    // Both strokes have the same pitch; Notes() tells them apart by gain.
    if (word == "x" || word == "o") return {kConcertA};
    if (word != "*" && !std::isdigit(word[0])) return {ParsePitch(word)};
    std::vector<int> chord;
    std::ranges::transform(Words(chordNotes), std::back_inserter(chord), ParsePitch);
    if (word == "*") return chord;
    // Numbers past the chord's top go on an octave higher.
    const auto [octaves, index] = std::div(std::stoi(word) - 1, static_cast<int>(chord.size()));
    // With the chord "A3 C4 E4", "5" leaves index 1 and one octave: C4 raised to C5.
    return {chord.at(index) + 12 * octaves};
}

std::vector<Bar> Bars(const Track& track) {
    std::vector<Bar> bars;
    for (const char letter : track.order) {
        if (letter == ' ') continue;
        const auto pattern = track.patterns.find({letter});
        if (letter != '.' && pattern == track.patterns.end())
            throw std::runtime_error(std::string("there is no pattern ") + letter);
        // A silent bar is a pattern of one rest. A "|" at the very end of a pattern adds no bar.
        std::istringstream text(letter == '.' ? "." : pattern->second);
        for (std::string bar; std::getline(text, bar, '|');) bars.push_back(Words(bar));
    }
    return bars;
}

std::vector<Note> Notes(const Track& track, const std::vector<std::string>& chords) {
    const std::vector<Bar> bars = Bars(track);
    // The chords are looked up by bar below, so the two counts must agree.
    if (bars.size() != chords.size()) {
        throw std::runtime_error("the order \"" + track.order + "\" has " + std::to_string(bars.size()) +
                                 " bars, not " + std::to_string(chords.size()));
    }
    std::vector<Note> notes;
    for (size_t bar = 0; bar < bars.size(); ++bar) {
        // The words share the bar evenly: in bar 2, the third of four words starts at 2.5 and
        // lasts 0.25.
        const double step = 1.0 / bars[bar].size();
        for (size_t index = 0; index < bars[bar].size(); ++index) {
            const std::string& word = bars[bar][index];
            // A hold lengthens the latest note, even one from the bar before. With no note yet, it
            // is a rest.
            if (word == "-" && !notes.empty()) notes.back().length += step;
            if (word == "-" || word == ".") continue;
            notes.push_back({Pitches(word, chords[bar]), bar + index * step, step, word == "o" ? kSoftStroke : 1});
        }
    }
    return notes;
}

void Duck(Audio& audio, float depth, double beatSeconds) {
    constexpr double kDipShare = 0.02;
    constexpr double kRecoveryShare = 0.6;
    for (size_t index = 0; index < audio.size(); ++index) {
        const double beats = index / (beatSeconds * kSampleRate);
        const double phase = beats - std::floor(beats);
        // The dip climbs within the first 2% of the beat, quick but without a click, then fades
        // out by 60%. At phase 0.3 it is 0.5, so a depth of 0.5 gives a gain of 0.75.
        const double dip = std::min(phase / kDipShare, std::max(1 - phase / kRecoveryShare, 0.0));
        audio[index] = audio[index] * static_cast<float>(1 - depth * dip);
    }
}

Audio RenderTrack(const Track& track, const Score& score) {
    const double beatSeconds = 60.0 / score.tempo;
    const double barSeconds = beatSeconds * kBeatsInBar;
    // Notes of equal pitch and length are synthesised once for the track; their gain and place are
    // applied only when mixing.
    std::map<std::pair<int, float>, Audio> played;
    Audio audio;
    for (const Note& note : Notes(track, score.chords)) {
        const auto seconds = static_cast<float>(note.length * barSeconds * kHeldShare);
        for (const int pitch : note.pitches) {
            Audio& sound = played[{pitch, seconds}];
            // Twelve semitones double the frequency: pitch 57 is 220 Hz, and a track octave of 1
            // makes it 440.
            if (sound.empty())
                sound = Play(track.instrument, 440 * std::exp2((pitch - kConcertA) / 12.0f + track.octave), seconds);
            MixInto(audio, sound, SampleCount(note.start * barSeconds), Pan(track.pan) * (track.gain * note.gain));
        }
    }
    if (track.duck > 0) Duck(audio, track.duck, beatSeconds);
    return audio;
}

}  // namespace

std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    // The default iterator marks the end of the stream. Splitting at whitespace never yields an
    // empty word, so callers may look at a word's first character.
    return {std::istream_iterator<std::string>(stream), {}};
}

Audio Render(const Score& score) {
    constexpr double kEchoBeats = 0.75;
    const double beatSeconds = 60.0 / score.tempo;
    Audio mix, toEcho, toReverb;
    for (const Track& track : score.tracks) {
        const Audio audio = RenderTrack(track, score);
        MixInto(mix, audio, 0);
        MixInto(toEcho, audio, 0, {track.echo, track.echo});
        MixInto(toReverb, audio, 0, {track.reverb, track.reverb});
    }
    // At 120 beats a minute the repeats are 0.375 s apart.
    MixInto(mix, Echo(toEcho, kEchoBeats * beatSeconds), 0);
    MixInto(mix, Reverb(toReverb), 0);
    RemoveRumble(mix);
    // Folding comes after the effects, so that their tails are carried round, and before the
    // levelling, since it adds to the loudness. Eight chords at tempo 120 make 16 s.
    FoldIntoLoop(mix, SampleCount(score.chords.size() * kBeatsInBar * beatSeconds));
    ScaleToLoudness(mix, kMusicLoudness);
    return mix;
}

Audio Render(const Effect& effect) {
    // Voices without a pitch of their own are tuned relative to 440 Hz. The note is held for 0 s,
    // so a sustained voice needs a `length` to last beyond its release.
    Audio audio = Play(effect.voices, 440, 0);
    if (effect.reverb > 0) MixInto(audio, Reverb(audio), 0, {effect.reverb, effect.reverb});
    // A slow offset could hold the tail above the silence threshold, so it goes before trimming.
    RemoveRumble(audio);
    TrimTail(audio);
    ScaleToPeak(audio, effect.peak);
    return audio;
}

}  // namespace sounds
