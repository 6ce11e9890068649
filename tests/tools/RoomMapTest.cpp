/*
 * Checks whether RoomMap can tell that a shot will reach its target across a room drawn as rows of
 * characters. One table tries stands and targets in whole layouts; the other keeps hero, target
 * and reach fixed and varies only the muzzle. Many cases have a close neighbour with the opposite
 * answer, so a small change in how blocks, shot width or muzzle are reckoned tends to flip one of
 * them.
 */
#include "playtest/RoomMap.h"

#include <gtest/gtest.h>

namespace playtest {
namespace {

using engine::Vec3;

// Three of the shipped layouts, $checker, $ruins and $pillars.
const std::vector<std::string> kChecker = {"....3....", ".........", ".1..#..2.", ".........", ".#..4..#.",
                                           ".........", "..5.#.6..", ".........", ".#.....#.", ".........",
                                           ".........", "....S....", "*.......*"};
// A cell is 1.5 units wide and the middle of the thirteen rows lies at z 0, so column c is centred
// on x = (c - 4) * 1.5 and row r on z = (6 - r) * 1.5, both counted from 0. The # in row 3 here is
// centred on x 0, z 4.5.
const std::vector<std::string> kRuins = {"....3...#", ".........", ".1..o..2.", "....#....", ".........",
                                         "##...4...", "#o.....o.", "...5...#.", ".........", ".*....6..",
                                         ".........", "....S....", "o*......*"};
// The # in column 6 of row 6 covers x 2.25 to 3.75; it is the pillar that the cases below put
// targets beside and behind.
const std::vector<std::string> kPillars = {"....3....", ".........", "..#...#..", ".1.....2.", "....6....",
                                           ".........", "..#.4.#..", ".........", "..5......", ".........",
                                           "..#...#..", "....S....", "........."};

/// Shots that leave a little to the right of the hero's middle and fly straight ahead of him, and the same from his
/// left.
constexpr RoomMap::Muzzle kMuzzle{.side = 0.31f}, kLeftMuzzle{.side = -0.31f};

// In the first case the middle block covers x -0.75 to 0.75 and ends at z 6.75. There the hero's
// own line is at x -1.27, but a shot from 0.31 to his right is at -0.93, less than 0.2 from the
// corner and too near for its width. From the mirrored stand the same offset leads away from the
// block, and a left hand brings the graze back.
TEST(RoomMapTest, AShotThatWouldGrazeABlockOnItsWayFromTheMuzzleHasNoLineOfFire) {
    struct Case {
        const char* what;
        const std::vector<std::string>& rows;
        Vec3 from;
        Vec3 to;
        // How near to its middle a target is met: one that stands 0.3 away with a reach of 0.48 is
        // met at once.
        float reach;
        RoomMap::Muzzle muzzle;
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
        {"the same, from a left hand", kChecker, {3, 0, 3}, {0.19f, 0, 9.11f}, 0.85f, kLeftMuzzle, false},
        {"the spider from beside it", kChecker, {-4.5f, 0, 7.5f}, {-0.19f, 0, 9.11f}, 0.85f, kMuzzle, true},
        {"the spider from straight below, through the middle blocks",
         kChecker,
         {0, 0, -6},
         {0, 0, 9},
         0.85f,
         {},
         false},
        {"a target against a pillar, from the open side", kPillars, {-1.5f, 0, 0}, {1.85f, 0, 0}, 0.48f, {}, true},
        {"a target on the other side of the pillar", kPillars, {-1.5f, 0, 0}, {4.5f, 0, 0}, 0.48f, {}, false},
        {"a target beyond a low obstacle, which shots fly over", kRuins, {-1.5f, 0, 6}, {1.5f, 0, 6}, 0.55f, {}, true},
        {"a target in reach", kPillars, {3, 0, 4.5f}, {3, 0, 4.8f}, 0.48f, kMuzzle, true},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(RoomMap(engine::Grid(test.rows)).HasLineOfFire(test.from, test.to, test.reach, test.muzzle),
                  test.isClear)
            << test.what;
    }
}

TEST(RoomMapTest, AShotIsJudgedOnTheWayItFliesFromItsMuzzle) {
    // Two blocks just short of the target, one on each side of the hero's line to it.
    const RoomMap map(engine::Grid({".........", "...#.#...", ".........", ".........", ".........", ".........",
                                    ".........", ".........", "........."}));
    const Vec3 hero{0, 0, -3}, target{0, 0, 6};
    // The blocks' inner faces are at x -0.75 and 0.75, from z 3.75 to 5.25. Straight ahead, 0.3
    // leaves 0.45 of room and 0.46 only 0.29. Turned by -0.1, a shot drifts about 0.1 to the left
    // per unit: from 0.3 it is near -0.53 at the blocks' far end, 0.22 from the left one. An aimed
    // shell closes in on the line instead, from 0.46 to about 0.12 at z 3.75.
    const struct {
        const char* what;
        RoomMap::Muzzle muzzle;
        bool isClear;
    } cases[] = {
        {"from his middle", {}, true},
        {"straight ahead from his right, clear of the right block", {.side = 0.3f}, true},
        {"turned in from his right, across the line and past the left block", {.side = 0.3f, .turn = -0.1f}, false},
        {"turned in from his left, past the right block", {.side = -0.3f, .turn = 0.1f}, false},
        {"straight ahead from further right, past the right block", {.side = 0.46f}, false},
        {"a shell aimed at the target from there", {.side = 0.46f, .isAimed = true}, true},
        {"from a muzzle ahead of him, past the right block", {.side = 0.46f, .ahead = 1.2f}, false},
    };
    for (const auto& test : cases)
        EXPECT_EQ(map.HasLineOfFire(hero, target, 0.5f, test.muzzle), test.isClear) << test.what;
}

}  // namespace
}  // namespace playtest
