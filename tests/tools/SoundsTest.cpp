// Measures each sound as the build rendered it, for the faults that are heard only once it plays again and again.

#include <gmock/gmock.h>

#include <array>
#include <cstring>
#include <numbers>
#include <optional>

#include "engine/base/Content.h"
#include "engine/base/File.h"

namespace {

using engine::Content;

constexpr double kSampleRate = 44100;
/// The fastest that a sound may rise from silence or fall back to it without a click.
constexpr double kShortestRamp = kSampleRate / 1000;

struct Rendered {
    std::string name;
    std::array<std::vector<float>, 2> channels;  ///< From -1 to 1.

    size_t Size() const { return channels[0].size(); }
    double Seconds() const { return Size() / kSampleRate; }
    float At(size_t index) const { return std::max(std::abs(channels[0][index]), std::abs(channels[1][index])); }
    float Peak() const {
        float peak = 0;
        for (size_t index = 0; index < Size(); ++index) peak = std::max(peak, At(index));
        return peak;
    }
};

/// Every sound of a folder of content/sounds, read back from the WAV file that the build rendered.
std::vector<Rendered> RenderedSounds(const std::string& folder) {
    constexpr size_t kHeaderBytes = 44;
    std::vector<Rendered> sounds;
    for (const std::string& recipe : Content::List("sounds/" + folder)) {
        Rendered& sound = sounds.emplace_back();
        sound.name = folder + "/" + recipe.substr(0, recipe.find('.'));
        const std::string wav = engine::ReadFile(fmt::format("{}/{}.wav", Content::SoundFolder(), sound.name));
        for (size_t at = kHeaderBytes; at + 4 <= wav.size(); at += 4) {
            for (size_t channel = 0; channel < 2; ++channel) {
                int16_t sample;
                std::memcpy(&sample, &wav[at + 2 * channel], sizeof sample);
                sound.channels[channel].push_back(sample / 32767.0f);
            }
        }
    }
    return sounds;
}

std::vector<Rendered> EverySound() {
    std::vector<Rendered> sounds = RenderedSounds("effects");
    EXPECT_GT(sounds.size(), 10u);
    std::vector<Rendered> music = RenderedSounds("music");
    EXPECT_GE(music.size(), 3u);
    sounds.insert(sounds.end(), music.begin(), music.end());
    return sounds;
}

/// A second-order Butterworth high-pass filter.
class HighPass {
public:
    explicit HighPass(double hertz) {
        const double angle = 2 * std::numbers::pi * hertz / kSampleRate;
        const double alpha = std::sin(angle) / std::numbers::sqrt2;
        const double scale = 1 + alpha;
        m_B = {(1 + std::cos(angle)) / 2 / scale, -(1 + std::cos(angle)) / scale, (1 + std::cos(angle)) / 2 / scale};
        m_A = {-2 * std::cos(angle) / scale, (1 - alpha) / scale};
    }

    double operator()(double input) {
        const double output =
            m_B[0] * input + m_B[1] * m_In[0] + m_B[2] * m_In[1] - m_A[0] * m_Out[0] - m_A[1] * m_Out[1];
        m_In = {input, m_In[0]};
        m_Out = {output, m_Out[0]};
        return output;
    }

private:
    std::array<double, 3> m_B;
    std::array<double, 2> m_A, m_In{}, m_Out{};
};

/// The share of a sound's energy that lies above that frequency, with a fourth-order cut.
double ShareAbove(const Rendered& sound, double hertz) {
    double all = 0, above = 0;
    for (const std::vector<float>& samples : sound.channels) {
        HighPass first(hertz), second(hertz);
        for (const float sample : samples) {
            const double high = second(first(sample));
            all += sample * sample;
            above += high * high;
        }
    }
    return above / all;
}

TEST(SoundsTest, EverySoundStaysBelowFullScaleAndCentredOnSilence) {
    for (const Rendered& sound : EverySound()) {
        EXPECT_LT(sound.Peak(), 0.99f) << sound.name;
        for (const std::vector<float>& samples : sound.channels) {
            double sum = 0;
            for (const float sample : samples) sum += sample;
            EXPECT_LT(std::abs(sum / samples.size()), 1e-3) << sound.name << " has an offset";
        }
    }
}

/// The first of the samples at that end of a sound that stands louder than a ramp from silence would allow.
std::optional<size_t> FirstClick(const Rendered& sound, bool atTheEnd) {
    const float peak = sound.Peak();
    for (size_t step = 0; step < 2 * kShortestRamp; ++step) {
        const float sample = sound.At(atTheEnd ? sound.Size() - 1 - step : step);
        if (sample > peak * static_cast<float>(step / kShortestRamp)) return step;
    }
    return std::nullopt;
}

TEST(SoundsTest, AnEffectRisesFromSilenceAndFallsBackWithoutAClick) {
    for (const Rendered& sound : RenderedSounds("effects")) {
        ASSERT_GT(sound.Size(), 2 * kShortestRamp) << sound.name;
        EXPECT_EQ(FirstClick(sound, false), std::nullopt) << sound.name << " starts with a click";
        EXPECT_EQ(FirstClick(sound, true), std::nullopt) << sound.name << " ends with a click";
    }
}

TEST(SoundsTest, MusicRunsOnFromItsEndIntoItsBeginningWithoutAStep) {
    for (const Rendered& sound : RenderedSounds("music")) {
        // The step across the seam may be no steeper than the music on either side of it, short of the samples
        // next to the seam, which a click would spoil too.
        const auto window = static_cast<size_t>(kSampleRate / 100);
        for (const std::vector<float>& samples : sound.channels) {
            const size_t last = samples.size() - 1;
            float steepest = 0;
            for (size_t index = 2; index < window; ++index) {
                steepest = std::max({steepest, std::abs(samples[index] - samples[index - 1]),
                                     std::abs(samples[last - index + 1] - samples[last - index])});
            }
            EXPECT_LE(std::abs(samples.front() - samples.back()), steepest) << sound.name;
        }
    }
}

TEST(SoundsTest, NoSoundIsShrill) {
    // A fiftieth of the energy, 17 dB down, is bright enough for metal, and a shot played five times a second at
    // more than that hisses.
    for (const Rendered& sound : EverySound()) EXPECT_LE(ShareAbove(sound, 8000), 0.02) << sound.name;
}

TEST(SoundsTest, AnEffectEndsBeforeItsRepeatsPileUp) {
    // The longest each may last, by how often the game plays it.
    const std::vector<std::pair<std::string, double>> kLongest = {
        {"effects/click", 0.2},      // each tap
        {"effects/hit-", 0.25},      // each bullet that lands
        {"effects/shoot-", 0.3},     // up to five shots a second, and bursts a tenth of a second apart
        {"effects/pick-gold", 0.5},  // a room's coins arrive together
        {"effects/pick-", 1.6},      // now and then
        {"effects/death-", 2.5},     // once a match
    };
    for (const Rendered& sound : RenderedSounds("effects")) {
        const auto longest =
            std::ranges::find_if(kLongest, [&](const auto& row) { return sound.name.starts_with(row.first); });
        if (longest == kLongest.end()) {
            ADD_FAILURE() << sound.name << " needs a limit here, by how often the game plays it";
        } else {
            EXPECT_LE(sound.Seconds(), longest->second) << sound.name;
        }
    }
}

}  // namespace
