/*
 * Pins down the exact results of the helper functions, above all at the edges where neighbouring
 * ones differ: padding, wrapping, rounding, and what comes back for unusable input.
 */
#include "core/Utilss.h"

#include <gmock/gmock.h>

namespace game::Utilss {
namespace {

using testing::ElementsAre;

TEST(Utilss, WritesCountdowns) {
    EXPECT_EQ(GetTimeStringFromSecond(3725.9), "01:02:05");
    EXPECT_EQ(GetTimeStringFromSecond(90061), "25:01:01");
    // This form drops the seconds: 3725 is 1 hour, 2 minutes and 5 seconds.
    EXPECT_EQ(GetTimeStringFromSecond2(3725), "01:02");
    EXPECT_EQ(GetTimeStringFromSecond2(35999), "09:59");
    EXPECT_EQ(GetTimeStringFromSecond2(36000), "10:00");
    // Hours are folded into the minutes here, 60 + 2 = 62.
    EXPECT_EQ(GetTimeStringFromSecond3(3725), "62:05");
    EXPECT_EQ(GetTimeStringFromSecond3(100), "01:40");
    EXPECT_EQ(GetTimeString(3725), "62:05");
    EXPECT_EQ(GetTimeString(100), "1:40");
    EXPECT_EQ(GetTextCoolDown(3725), "01H:02M:05S");
    EXPECT_EQ(GetTextCoolDown(90061), "1D:01H:01M:01S");
    EXPECT_EQ(GetTextCoolDown2(3725), "01:02:05");
    EXPECT_EQ(GetTextCoolDown2(86399), "23:59:59");
    // The day is written only from 86400 seconds on.
    EXPECT_EQ(GetTextCoolDown2(86400), "1:00:00:00");
    EXPECT_EQ(GetTextCoolDown2(90061), "1:01:01:01");
}

TEST(Utilss, MeasuresAndWrapsAngles) {
    // A positive full turn stays 360 and does not become 0, while -360 and 0 both give 0.
    for (const auto& [angle, wrapped] : {std::pair{-30, 330}, {725, 5}, {360, 360}, {720, 360}, {-360, 0}, {0, 0}}) {
        EXPECT_EQ(Get360Angle(angle), wrapped) << angle;
    }
    std::vector<float> fan;
    // The ways alternate between the two sides and move 10 degrees further out after each pair.
    for (int way = 0; way < 5; ++way) fan.push_back(GetShiftedAngle(way, 90, 10));
    EXPECT_THAT(fan, ElementsAre(90, 100, 80, 110, 70));

    // The angle is measured one way round, so swapping the vectors gives 360 minus it.
    EXPECT_FLOAT_EQ(AngleBetweenVectors({1, 0}, {0, 1}), 270);
    EXPECT_FLOAT_EQ(AngleBetweenVectors({0, 1}, {1, 0}), 90);
    EXPECT_NEAR(RotateVector(engine::kForward, 90).x, -1, 1e-5);
}

TEST(Utilss, SplitsOnlyLongBentCurves) {
    // So short a curve is not split: the result is the sum of the three sides between its points,
    // 1 + 1 + 1, and not the true length of 2.
    EXPECT_FLOAT_EQ(bezLength3({{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}}), 3);
    EXPECT_NEAR(bezLength3({{{0, 0, 0}, {0, 100, 0}, {100, 100, 0}, {100, 0, 0}}}), 200, 2);
}

TEST(Utilss, ShufflesFromTheEndAndPlacesRingPoints) {
    // Shuffle draws 0 for the last place, which swaps 3 with 1, then 1 for the middle, which
    // stays. The other draws point straight down, at a distance of 5 between the radii 4 and 6.
    const engine::ScriptedRandom random{0, 1, 0, -0.5};
    std::vector list{1, 2, 3};
    Shuffle(list);
    EXPECT_THAT(list, ElementsAre(3, 2, 1));
    EXPECT_EQ(GetPointOnRing(4, 6), Vec2(0, -5));
}

TEST(Utilss, CountsAndConverts) {
    enum class Metal { GOLD, Iron };
    EXPECT_THAT((std::array{GetTotalZero(9), GetTotalZero(10), GetTotalZero(1000)}), ElementsAre(0, 1, 3));
    // A milestone begins just after each ten: 20 still belongs to 1, and 21 to 2.
    EXPECT_THAT((std::array{GetMilestone(10), GetMilestone(11), GetMilestone(20), GetMilestone(21)}),
                ElementsAre(0, 1, 1, 2));
    EXPECT_THAT(SolveQuadratic(1, -3, 2), ElementsAre(2, 1));
    // Without real roots the result is the single value 90, not an empty list.
    EXPECT_THAT(SolveQuadratic(1, 0, 1), ElementsAre(90));
    // Two bytes for each UTF-16 unit, the low one first.
    EXPECT_THAT(GetBytes(u"aж"), ElementsAre(0x61, 0, 0x36, 0x04));
    EXPECT_EQ(GetString(GetBytes(u"aж")), u"aж");
    EXPECT_EQ(ParseEnum<Metal>("IRON"), Metal::Iron);
    EXPECT_THROW(ParseEnum<Metal>("tin"), std::invalid_argument);
    EXPECT_EQ(GetColor("#FF000080"), engine::Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(GetColor("Yellow"), engine::Color::FromBytes(255, 255, 0));
    EXPECT_EQ(GetColor("no colour"), engine::kClear);
}

TEST(Utilss, CiphersAsOpenSslDoesAndFailsToAnEmptyText) {
    EXPECT_EQ(EnCryptMD5("Vextors", "key"), "F59L/d7+gn8=");
    EXPECT_EQ(DeCryptMD5(EnCryptMD5("Привет, мир", "key"), "key"), "Привет, мир");
    EXPECT_EQ(DeCryptMD5("F59L/d7+gn8=", "other"), "");
    // The last one is valid base64, but its three bytes are less than a cipher block.
    for (const char* damaged : {"", "====", "not base64!", "F59L"}) EXPECT_EQ(DeCryptMD5(damaged, "key"), "");
}

TEST(Utilss, ListsInvitableFriendsFirst) {
    // The invitable ones lead although they come second in the text, and entries that are not
    // strings are written out as JSON.
    EXPECT_THAT(DeserializeJSONFriends(R"({"friends": {"data": [{"id": "2"}]}, "invitable_friends": {"data": [1]}})"),
                ElementsAre("1", R"({"id":"2"})"));
    for (const char* text : {"", "[1]", "{}", R"({"friends": 3})"})
        EXPECT_THAT(DeserializeJSONFriends(text), ElementsAre());
}

}  // namespace
}  // namespace game::Utilss
