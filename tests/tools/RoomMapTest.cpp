#include "playtest/RoomMap.h"

#include <gtest/gtest.h>

namespace playtest {
namespace {

using engine::Vec3;

// Three of the shipped layouts, $checker, $ruins and $pillars.
const std::vector<std::string> kChecker = {"....3....", ".........", ".1..#..2.", ".........", ".#..4..#.",
                                           ".........", "..5.#.6..", ".........", ".#.....#.", ".........",
                                           ".........", "....S....", "*.......*"};
const std::vector<std::string> kRuins = {"....3...#", ".........", ".1..o..2.", "....#....", ".........",
                                         "##...4...", "#o.....o.", "...5...#.", ".........", ".*....6..",
                                         ".........", "....S....", "o*......*"};
const std::vector<std::string> kPillars = {"....3....", ".........", "..#...#..", ".1.....2.", "....6....",
                                           ".........", "..#.4.#..", ".........", "..5......", ".........",
                                           "..#...#..", "....S....", "........."};

/// How far to the right of a hero's middle his rifle's shots leave.
constexpr float kMuzzle = 0.31f;

TEST(RoomMapTest, AShotThatWouldGrazeABlockOnItsWayFromTheMuzzleHasNoLineOfFire) {
    struct Case {
        const char* what;
        const std::vector<std::string>& rows;
        Vec3 from;
        Vec3 to;
        float reach;
        float side;
        bool isClear;
    };
    const Case cases[] = {
        // Where heroes stood for minutes, firing into the corner of a block beside their line.
        {"a spider at the gate, past the middle block",
         kChecker,
         {-3, 0, 3},
         {-0.19f, 0, 9.11f},
         0.85f,
         kMuzzle,
         false},
        {"a spider at the gate, past a block on the way",
         kRuins,
         {-1.5f, 0, 4.5f},
         {0.04f, 0, 9.1f},
         0.85f,
         kMuzzle,
         false},
        {"the same, half a unit right of the middle's line",
         kRuins,
         {-1.61f, 0, 3.98f},
         {-0.26f, 0, 9.16f},
         0.85f,
         kMuzzle,
         false},
        // The pillar's corner lies less than a unit short of the copy, but before the shot reaches it.
        {"a splitter's copy beside a pillar", kPillars, {3.51f, 0, 4.41f}, {2.1f, 0, -0.12f}, 0.48f, kMuzzle, false},
        {"the first spider, from the mirrored stand", kChecker, {3, 0, 3}, {0.19f, 0, 9.11f}, 0.85f, kMuzzle, true},
        {"the same, from a left hand", kChecker, {3, 0, 3}, {0.19f, 0, 9.11f}, 0.85f, -kMuzzle, false},
        {"the spider from beside it", kChecker, {-4.5f, 0, 7.5f}, {-0.19f, 0, 9.11f}, 0.85f, kMuzzle, true},
        {"the spider from straight below, through the middle blocks", kChecker, {0, 0, -6}, {0, 0, 9}, 0.85f, 0, false},
        {"a target against a pillar, from the open side", kPillars, {-1.5f, 0, 0}, {1.85f, 0, 0}, 0.48f, 0, true},
        {"a target on the other side of the pillar", kPillars, {-1.5f, 0, 0}, {4.5f, 0, 0}, 0.48f, 0, false},
        {"a target beyond a low obstacle, which shots fly over", kRuins, {-1.5f, 0, 6}, {1.5f, 0, 6}, 0.55f, 0, true},
        {"a target in reach", kPillars, {3, 0, 4.5f}, {3, 0, 4.8f}, 0.48f, kMuzzle, true},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(RoomMap(engine::Grid(test.rows)).HasLineOfFire(test.from, test.to, test.reach, test.side),
                  test.isClear)
            << test.what;
    }
}

}  // namespace
}  // namespace playtest
