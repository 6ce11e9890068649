#include <gtest/gtest.h>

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

/// A level, a boss fight, a stretch of endless and the start of a level in each later world, with the hash of the
/// world after each. Whatever changes play (a speed, a cooldown, a draw of chance more or less) changes them: if the
/// change is meant, pin the new hashes here, so that it is a visible decision. They hold for every preset, since no
/// build may play differently.
TEST(MatchPlaytestTest, APinnedRunPlaysTheSameAsEver) {
    engine::Log::SetPrintLevel(engine::LogLevel::Off);
    std::vector<std::string> answers;
    Playtest test({.seed = 1});
    test.CaptureAnswers(answers);
    test.Run(
        "match CAMPAIGN 1 1 NORMAL\nstick 0 1\nuntil PopupWinLevel 180\nstick 0 0\nhash\n"
        "match BOSS 1 0 NORMAL\nautopilot 40\nhash\n"
        "match ENDLESS 1 1 NORMAL\nautopilot 90\nhash\n"
        "match CAMPAIGN 2 22 NORMAL\nautopilot 8\nhash\n"
        "match CAMPAIGN 3 41 NORMAL\nautopilot 8\nhash\n"
        "match CAMPAIGN 4 61 NORMAL\nautopilot 8\nhash\n");
    EXPECT_EQ(answers, (std::vector<std::string>{"f37daed5561dd9c1", "won", "322ad87e70f82c47", "playing",
                                                 "e000d404bcbc8b0c", "playing", "6a8d2eabb70bacc1", "playing",
                                                 "2cf983bac7b49310", "fell", "bb10863b0f9b63d3"}));
}

}  // namespace
}  // namespace playtest
