#include <gtest/gtest.h>

#include "engine/base/Content.h"
#include "playtest/Playtest.h"

namespace playtest {
namespace {

/// The first level is won by anyone: here, by someone who only holds the stick up.
std::string HashAfterFirstLevel(uint64_t seed) {
    engine::Log::SetPrintLevel(engine::LogLevel::Off);
    std::vector<std::string> answers;
    Playtest test({.seed = seed});
    test.CaptureAnswers(answers);
    test.Run("match CAMPAIGN 1 1 NORMAL\nstick 0 1\nuntil PopupWinLevel 180\nhash\n");
    return answers.at(0);
}

TEST(MatchPlaytestTest, TheSeedDecidesAWholeLevel) {
    const std::string hash = HashAfterFirstLevel(1);
    EXPECT_EQ(HashAfterFirstLevel(1), hash);
    EXPECT_NE(HashAfterFirstLevel(2), hash);
}

/// Where the autopilot once stood for minutes at full health, firing into the corner of a block that grazed his shots,
/// with the room's last enemy unhurt behind it: each of these matches now ends, won or lost.
TEST(MatchPlaytestTest, TheAutopilotNeverStandsFiringIntoABlock) {
    engine::Log::SetPrintLevel(engine::LogLevel::Off);
    const struct {
        const char* what;
        uint64_t seed;
        const char* lines;
    } cases[] = {
        {"a spider at the gate of level 19's fourth room", 32,
         "set profile profiles/world-2.json\nmatch CAMPAIGN 1 19 CRAZY\nautopilot 300"},
        {"a splitter's copy beside a pillar of level 66's first room", 38,
         "set profile profiles/world-4-late.json\nmatch CAMPAIGN 4 66 CRAZY\nautopilot 300"},
    };
    for (const auto& match : cases) {
        std::vector<std::string> answers;
        Playtest test({.seed = match.seed, .scriptFolder = engine::Content::Root() + "/../tests/play"});
        test.CaptureAnswers(answers);
        test.Run(match.lines);
        EXPECT_NE(answers.at(0), "playing") << match.what;
    }
}

}  // namespace
}  // namespace playtest
