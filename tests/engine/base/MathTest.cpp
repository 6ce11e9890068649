/*
 * Checks the rotation helpers and stepwise movement, with tolerances where rounding enters and
 * exact equality for zero vectors and arrival.
 */
#include "engine/base/Math.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Math, YawTurnsClockwiseSeenFromAbove) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5);
    EXPECT_NEAR(Yaw(-kRight), 270, 1e-3);
    EXPECT_NEAR(SignedAngle(kForward, kRight), 90, 1e-3);
    EXPECT_LT(Distance(ToEuler(Euler(20, -30, 40)), {20, 330, 40}), 1e-2);
    // A tiny negative angle plus 360 rounds to exactly 360 in a float, which must not be returned.
    EXPECT_LT(Yaw({-1e-9f, 0, 1}), 360);
}

TEST(Math, EveryDirectionCanBeLookedAlongAndTurnedTo) {
    for (const Vec3& direction : {kUp, -kUp, -kForward, Normalized(Vec3(1, 2, -3))}) {
        EXPECT_LT(Distance(LookRotation(direction) * kForward, direction), 1e-5);
        EXPECT_NEAR(Angle(RotateTowards(kNoRotation, LookRotation(direction), 30), kNoRotation), 30, 1e-2);
    }
    EXPECT_EQ(LookRotation(kZero), kNoRotation);
    EXPECT_EQ(Normalized(kZero), kZero);
}

TEST(Math, MovingTowardsEndsExactlyOnTheTarget) {
    const Vec3 target(0.1f, 0.7f, -3.3f);
    Vec3 position(5, 1, 2);
    // A hundred steps cover 13 units and the way is about 7.2, so the later steps must stay put.
    for (int step = 0; step < 100; ++step) position = MoveTowards(position, target, 0.13f);
    EXPECT_EQ(position, target);
}

}  // namespace
}  // namespace engine
