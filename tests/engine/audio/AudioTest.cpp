/*
 * Checks how the mixer shares out its channels and whether the rendered sounds are fit to play.
 * The channel tests play through a source and count what sounds after each step. The others read
 * the WAV files from the program folder and look at their samples.
 */
#include <cstring>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/base/File.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class AudioTest : public WorldTest {
protected:
    Ref<AudioSource> MakeMusicPlayer(const char* driver) {
        // SDL reads the variable when the device is opened, so it is set just for that call and
        // does not reach other tests.
        setenv("SDL_AUDIODRIVER", driver, 1);
        Use<Mixer>().OpenDevice();
        unsetenv("SDL_AUDIODRIVER");
        return Make(R"({"components": {"AudioSource": {"clip": "music/menu", "loop": true}}})")
            ->GetComponent<AudioSource>();
    }

    /// The left channel of each sound in a folder, as the build rendered it, from -1 to 1.
    static std::map<std::string, std::vector<float>> Rendered(const std::string& folder) {
        // The size of a plain WAV header, after which the samples begin.
        constexpr size_t kHeaderBytes = 44;
        std::map<std::string, std::vector<float>> sounds;
        for (const std::string& recipe : Content::List("sounds/" + folder)) {
            const std::string name = recipe.substr(0, recipe.find('.'));
            const std::string wav =
                ReadFile(fmt::format("{}/sounds/{}/{}.wav", Content::ProgramFolder(), folder, name));
            std::vector<float>& samples = sounds[name];
            // A frame is two channels of 16 bits, four bytes in all, and the first two are the
            // left one.
            for (size_t at = kHeaderBytes; at < wav.size(); at += 4) {
                int16_t sample;
                std::memcpy(&sample, &wav[at], sizeof sample);
                // Scales the largest positive sample to exactly 1.
                samples.push_back(sample / 32767.0f);
            }
        }
        // An empty folder would otherwise let the loops over the sounds pass without checking one.
        EXPECT_FALSE(sounds.empty());
        return sounds;
    }

    static float Peak(const std::vector<float>& samples) {
        const auto [low, high] = std::ranges::minmax(samples);
        // The largest swing to either side: samples from -0.8 to 0.5 give 0.8. There has to be at
        // least one sample.
        return std::max(-low, high);
    }
};

TEST_F(AudioTest, AVolleyOfOneEffectSoundsOnceAndNeverTakesTheMusicsChannel) {
    const Ref<AudioSource> source = MakeMusicPlayer("dummy");
    const Sound longEffect = Sound::Load("music/boss");
    source->Play();
    for (int i = 0; i < 10; ++i) source->PlayOneShot(longEffect);
    // The music and one effect: ten calls within the same tick sound as one.
    EXPECT_EQ(Use<Mixer>().PlayingCount(), 2);

    source->SetVolume(0.5f);
    // One call in each tick asks for far more than the music should have to give way to.
    for (int i = 0; i < 200; ++i) {
        source->PlayOneShot(longEffect);
        Tick();
    }
    const int allChannels = Use<Mixer>().PlayingCount();
    source->SetVolume(0);  // No fade, then.
    source->Pause();
    // Pausing the music frees exactly one channel, which proves that it still had its own after
    // the volley.
    EXPECT_EQ(Use<Mixer>().PlayingCount(), allChannels - 1);
    source->SetActive(false);
    EXPECT_EQ(Use<Mixer>().PlayingCount(), 0);
}

TEST_F(AudioTest, WhenEveryChannelSoundsASilencedEffectMakesWayAtOnce) {
    const Ref<AudioSource> silenced = MakeMusicPlayer("dummy");
    const Ref<AudioSource> heard = Make(R"({"components": {"AudioSource": {}}})")->GetComponent<AudioSource>();
    const Sound longEffect = Sound::Load("music/boss");
    for (int i = 0; i < Mixer::kChannelCount; ++i) {
        silenced->PlayOneShot(longEffect);
        // Spaced out, so that each call takes a channel instead of melting into the one before.
        Tick(3);
    }
    ASSERT_EQ(Use<Mixer>().PlayingCount(), Mixer::kChannelCount);
    silenced->SetVolume(0);
    heard->PlayOneShot(longEffect);
    // The count alone cannot tell whether the new effect got in. Switching off the silenced source
    // shows it: the one sound left must be the new one.
    EXPECT_EQ(Use<Mixer>().PlayingCount(), Mixer::kChannelCount);
    silenced->SetActive(false);
    EXPECT_EQ(Use<Mixer>().PlayingCount(), 1) << "the new effect was dropped for one that nobody hears";
}

TEST_F(AudioTest, NoDeviceIsNoError) {
    const Ref<AudioSource> source = MakeMusicPlayer("none");
    source->Play();
    source->SetVolume(0);
    // The source keeps its state without a device, so game code need not know. The lack is logged
    // once, not at each call.
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(m_Log.Count("without sound"), 1);
}

TEST_F(AudioTest, AnUnknownSoundBreaksItsTemplate) {
    Define("Noisy", R"({"components": {"AudioSource": {"clip": "music/none"}}})");
    EXPECT_FALSE(Templates::Load("Noisy"));
    // The message has to name the file, the key and the missing sound, in that order.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::ContainsRegex("Noisy.json.*clip.*music/none")));
}

TEST_F(AudioTest, EffectsAreAudibleUnclippedAndEndInSilence) {
    for (const auto& [name, samples] : Rendered("effects")) {
        EXPECT_THAT(Peak(samples), testing::AllOf(testing::Gt(0.3f), testing::Lt(0.99f))) << name;
        // A start or an end away from zero would be heard as a click.
        EXPECT_EQ(samples.front(), 0) << name;
        EXPECT_EQ(samples.back(), 0) << name;
    }
}

TEST_F(AudioTest, MusicLeavesRoomForEffectsAndLoopsWithoutAClick) {
    for (const auto& [name, samples] : Rendered("music")) {
        EXPECT_THAT(Peak(samples), testing::AllOf(testing::Gt(0.2f), testing::Le(0.7f))) << name;
        float largestStep = 0;
        // Takes the steepest step between neighbours in the last 200 samples as the measure of
        // normal movement, so a piece needs more samples than that.
        for (size_t i = samples.size() - 200; i < samples.size(); ++i)
            largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
        // The jump from the last sample back to the first may be half as large again: with a
        // steepest step of 0.02, up to 0.03.
        EXPECT_LE(std::abs(samples.front() - samples.back()), 1.5f * largestStep) << name;
    }
}

}  // namespace
}  // namespace engine
