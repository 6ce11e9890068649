/*
 * Checks the shared random source, both seeded, where draws repeat exactly, and scripted, where a
 * test dictates the results.
 */
#include "engine/base/Random.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/base/Log.h"

namespace engine {
namespace {

std::set<int> DrawMany(int from, int top) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Random::Range(from, top));
    return seen;
}

TEST(Random, ASeedGivesTheSameDrawsEverywhere) {
    // SplitMix64's published first outputs for this seed are 6457827717110365317 and 3203168211198807973.
    Random::Seed(1234567);
    // 317 and 973 are the two outputs modulo the range's width of 1000.
    EXPECT_EQ(Random::Range(0, 1000), 317);
    EXPECT_EQ(Random::Range(0, 1000), 973);
}

TEST(Random, WholeRangesLeaveOutTheirTop) {
    Random::Seed(1);
    EXPECT_THAT(DrawMany(-1, 2), testing::ElementsAre(-1, 0, 1));
    EXPECT_THAT(DrawMany(3, 3), testing::ElementsAre(3));
    // A reversed range counts down from 3 and still leaves out its top, 1.
    EXPECT_THAT(DrawMany(3, 1), testing::ElementsAre(2, 3));
    EXPECT_EQ(DrawMany(INT_MIN, INT_MAX).size(), 200u);
}

TEST(Random, AScriptGivesItsResultsAndObjectsToImpossibleOnes) {
    const LogCapture log;
    // The 2 serves the first draw. The point (0.9, 0.9) lies outside the unit circle and is passed
    // over for (0.5, 0), and the final 4 is outside the range 0 to 4.
    const ScriptedRandom script{2, 0.9, 0.9, 0.5, 0, 4};
    EXPECT_EQ(Random::Range(0, 4), 2);
    EXPECT_EQ(Random::InsideUnitCircle(), Vec2(0.5f, 0));
    EXPECT_EQ(log.Count("scripted"), 0);
    Random::Range(0, 4);
    EXPECT_EQ(log.Count("scripted"), 1);
}

}  // namespace
}  // namespace engine
