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

}  // namespace
}  // namespace playtest
