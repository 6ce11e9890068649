// Renders one recipe of content/sounds to a WAV file. The build runs it; docs/content.md describes the recipes.

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "Score.h"

namespace sounds {

using nlohmann::json;

/// Takes an object's members one by one, so that a misspelt one is noticed.
class Members {
public:
    // Works on its own copy, from which each taken member is erased; whatever remains was never
    // asked for.
    explicit Members(const json& object) : m_Left(object) {}

    template <class T>
    Members& Take(const char* key, T& value) {
        // A missing member leaves `value` alone, so the defaults are those set in the structs. If
        // the source is not an object, the erase below throws.
        if (m_Left.contains(key)) m_Left[key].get_to(value);
        m_Left.erase(key);
        return *this;
    }
    // Call it last, once every known member has been taken.
    void ExpectNoMore() const {
        if (!m_Left.empty()) throw std::runtime_error("unknown members: " + m_Left.dump());
    }

private:
    json m_Left;
};

// The JSON library finds these overloads by argument-dependent lookup, so they must stay in the
// namespace of the types they fill, outside the unnamed one.
void from_json(const json& source, Wave& wave) {
    static const std::map<std::string, Wave> kWaves = {{"sine", Wave::Sine},
                                                       {"triangle", Wave::Triangle},
                                                       {"saw", Wave::Saw},
                                                       {"square", Wave::Square},
                                                       {"noise", Wave::Noise}};
    if (!kWaves.contains(source)) throw std::runtime_error("there is no wave " + source.dump());
    wave = kWaves.at(source);
}

void from_json(const json& source, Sweep& sweep) {
    // [800, 200, 0.1] slides, and all three numbers are required; a bare 440 becomes a sweep from
    // 440 to 440, which holds still.
    sweep = source.is_array() ? Sweep{source.at(0), source.at(1), source.at(2)} : Sweep{source, source};
}

void from_json(const json& source, Voice& voice) {
    Members members(source);
    members.Take("wave", voice.wave).Take("pitch", voice.pitch).Take("ratio", voice.ratio);
    members.Take("unison", voice.unison).Take("detune", voice.detune);
    members.Take("vibrato", voice.vibrato).Take("vibratoRate", voice.vibratoRate);
    members.Take("fm", voice.fm).Take("fmRatio", voice.fmRatio);
    members.Take("lowpass", voice.lowpass).Take("bandpass", voice.bandpass).Take("highpass", voice.highpass);
    members.Take("resonance", voice.resonance).Take("drive", voice.drive);
    members.Take("at", voice.at).Take("attack", voice.attack).Take("decay", voice.decay).Take("sustain", voice.sustain);
    members.Take("length", voice.length).Take("release", voice.release).Take("gain", voice.gain).ExpectNoMore();
}

namespace {

// A file that cannot be opened yields no text, so it surfaces as a parse error.
json Load(const std::string& path) { return json::parse(std::ifstream(path)); }

Effect ReadEffect(const json& source) {
    Effect effect;
    Members(source)
        .Take("voices", effect.voices)
        .Take("peak", effect.peak)
        .Take("reverb", effect.reverb)
        .ExpectNoMore();
    return effect;
}

Track ReadTrack(const json& source, const json& instruments) {
    Track track;
    std::string instrument;
    Members members(source);
    members.Take("instrument", instrument).Take("patterns", track.patterns).Take("order", track.order);
    members.Take("octave", track.octave).Take("gain", track.gain).Take("pan", track.pan);
    members.Take("echo", track.echo).Take("reverb", track.reverb).Take("duck", track.duck).ExpectNoMore();
    // The recipe only names its instrument; an unknown name throws here.
    instruments.at(instrument).get_to(track.instrument);
    return track;
}

Score ReadScore(const json& source, const json& instruments) {
    Score score;
    // Held as raw JSON, because chords are looked up by name and tracks need the instruments.
    json chords, tracks;
    std::string bars;
    Members(source)
        .Take("tempo", score.tempo)
        .Take("chords", chords)
        .Take("bars", bars)
        .Take("tracks", tracks)
        .ExpectNoMore();
    for (const std::string& name : Words(bars)) {
        // Each name is one bar, and a repeated name repeats its chord. The "|" is only for the
        // eye, and needs spaces around it, or it would become part of a name.
        if (name != "|") score.chords.push_back(chords.at(name));
    }
    for (const json& track : tracks) score.tracks.push_back(ReadTrack(track, instruments));
    return score;
}

}  // namespace
}  // namespace sounds

int main(int argc, char** argv) try {
    using namespace sounds;
    if (argc != 4) {
        std::cerr << "Usage: render-sound RECIPE INSTRUMENTS WAV\n";
        // Wrong usage returns 2, a failed rendering 1.
        return 2;
    }
    const json recipe = Load(argv[1]);
    // The member "tracks" tells a score from an effect, and only a score reads the instruments
    // file. Rendering finishes before the WAV is opened, so a faulty recipe leaves an earlier file
    // untouched.
    WriteWav(recipe.contains("tracks") ? Render(ReadScore(recipe, Load(argv[2]))) : Render(ReadEffect(recipe)),
             argv[3]);
    return 0;
} catch (const std::exception& error) {
    std::cerr << argv[1] << ": error: " << error.what() << '\n';
    return 1;
}
