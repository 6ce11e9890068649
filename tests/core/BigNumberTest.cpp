/*
 * Checks a number held as a double and a power of a thousand, so {1.5, 1} is 1500. Equality
 * compares both parts while the ordering operators compare the amount, which is why an expected
 * value must often be written in the right form. Building from a number or text keeps the form it
 * was given. The arithmetic operators regroup their result, so some cases add zero just to get a
 * regrouped amount.
 */
#include "core/BigNumber.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <limits>

#include "engine/base/Log.h"

namespace game {
namespace {

// The damage form keeps plain digits up to 9,999,999 and the counter form up to 9,999. Beyond that
// both drop decimals as the number grows: 1.235, 12.34, 123. The spaced form rounds to three
// digits, so 9999 becomes "10 K", and it keeps its space even when there is no suffix.
TEST(BigNumber, WritesItsFourTextForms) {
    const struct {
        BigNumber value;
        const char *full, *damage, *counter, *spaced;
    } cases[] = {
        {0, "0", "0", "0", "0 "},
        {-1, "-1", "-1", "-1", "-1 "},
        {5, "5", "5", "5", "5 "},
        {999, "999", "999", "999", "999 "},
        {1500, "1.5K", "1500", "1500", "1.5 K"},
        {9999, "9.999K", "9999", "9999", "10 K"},
        {10'000, "10K", "10000", "10K", "10 K"},
        {12'345, "12.345K", "12345", "12.34K", "12.3 K"},
        {250'000, "250K", "250000", "250K", "250 K"},
        {1'234'567, "1.234567M", "1234567", "1.235M", "1.23 M"},
        {2'000'000, "2M", "2000000", "2M", "2 M"},
        {9'999'999, "9.999999M", "9999999", "10M", "10 M"},
        {10'000'000, "10M", "10M", "10M", "10 M"},
        {12'345'678, "12.345678M", "12.34M", "12.34M", "12.3 M"},
        {123'456'789, "123.456789M", "123M", "123M", "123 M"},
        {1'234'567'890, "1.23456789B", "1.235B", "1.235B", "1.23 B"},
        {999'999'999, "999.999999M", "1B", "1B", "1 B"},
        {{999.9999999999999, 1}, "1M", "1000000", "1M", "1 M"},
        {{2, 30}, "2zz", "2zz", "2zz", "2 zz"},
        {0.00001, "1E-05", "0", "0", "0 "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToString(), c.full);
        EXPECT_EQ(c.value.ToString2(), c.damage) << c.full;
        EXPECT_EQ(c.value.ToString3(), c.counter) << c.full;
        EXPECT_EQ(c.value.ToCharacterFormat(), c.spaced) << c.full;
    }
    // K, M, B and T are powers 1 to 4 and the double letters go on from aa at 5 to zz at 30, so 31
    // has no suffix.
    EXPECT_THROW(BigNumber(1, 31).ToString(), std::out_of_range);
}

TEST(BigNumber, ReadsTextWithoutNormalising) {
    const std::pair<const char*, BigNumber> cases[] = {
        {"0", 0},           {"12", 12},      {"1500", 1500},     {"1.5K", {1.5, 1}},           {" 1.5 K", {1.5, 1}},
        {"0.5K", {0.5, 1}}, {"2aa", {2, 5}}, {"3.5T", {3.5, 4}}, {"1.234567M", {1.234567, 2}}, {"1E-05", 0.00001},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(BigNumber(text), value) << text;
    // The standard parsers of doubles accept "inf" and "nan", and "1e999" exceeds the range of a
    // double, so these need a refusal of their own.
    for (const char* text : {"", " ", "K", "1K5", "1,5", "12x", "inf", "nan", "1e999"}) {
        EXPECT_THROW(BigNumber{text}, std::invalid_argument) << text;
    }
}

TEST(BigNumber, OrdersByValueButEquatesByForm) {
    const BigNumber plain = 5000, suffixed("5K");
    EXPECT_NE(plain, suffixed);
    EXPECT_TRUE(plain >= suffixed && plain <= suffixed);
    EXPECT_FALSE(plain > suffixed || plain < suffixed);
    EXPECT_TRUE(BigNumber(5001) > suffixed && suffixed > 4999);
    // The limit comes back in its own form: {5, 1} and not {5000, 0}, which would fail this
    // comparison.
    EXPECT_EQ(BigNumber::Clamp(7000, 0, suffixed), suffixed);
    EXPECT_EQ(BigNumber::Clamp(-1, 0, suffixed), 0);
}

TEST(BigNumber, NormalisesTheResultsOfArithmetic) {
    EXPECT_EQ(BigNumber(600) + 900, BigNumber(1.5, 1));
    // A negative result stays in units: the expected value here is {-1000, 0}, not {-1, 1}.
    EXPECT_EQ(BigNumber("1K") - BigNumber("2K"), -1000);
    EXPECT_EQ((BigNumber("1K") - BigNumber("2K")).ToString3(), "-1000");
    EXPECT_EQ(BigNumber("3K") - BigNumber("3K"), BigNumber::ZERO);
    EXPECT_EQ(BigNumber("500K") * BigNumber("4K"), BigNumber(2, 3));
    EXPECT_EQ(BigNumber("5M") / 500, BigNumber(10, 1));
    // Unlike the operators, multiplyInt leaves the result as {1200, 0}.
    EXPECT_EQ(BigNumber(600).multiplyInt(2), 1200);

    EXPECT_EQ(BigNumber("5K").pow(0), 1);
    EXPECT_EQ(BigNumber("5K").pow(2), BigNumber(25, 2));
    EXPECT_EQ(BigNumber(100).pow(4), BigNumber(100, 2));
    EXPECT_THROW(BigNumber(2).pow(-1), std::domain_error);
    EXPECT_EQ(BigNumber("25M").sqrt(), BigNumber(5, 1));
    EXPECT_NEAR(BigNumber("25K").sqrt().v, 158.11, 0.01);
    // An exact half goes down to 2 here, where std::round would give 3.
    EXPECT_EQ(BigNumber(2.5).RoundToInt(), 2);
    // Rounding works on the whole amount and not on the stored double: 1234.6 becomes 1235, kept
    // as 1.235K.
    EXPECT_EQ(BigNumber(1.2346, 1).RoundToInt(), BigNumber(1.235, 1));
}

TEST(BigNumber, StaysFiniteAndSaturates) {
    const engine::LogCapture log;
    const BigNumber infinite = std::numeric_limits<double>::infinity();
    EXPECT_EQ(BigNumber(5) / 0, 0);
    EXPECT_EQ(infinite + 1, 0);
    EXPECT_EQ(infinite.pow(2), 0);
    EXPECT_EQ(infinite.ToString3(), "0");
    // The four calls above each fall back to zero, and four log entries are expected for them.
    EXPECT_EQ(log.Count("BigNumber"), 4);

    EXPECT_EQ(BigNumber("3B").ToInt(), std::numeric_limits<int>::max());
    EXPECT_EQ(BigNumber("3B").ToLong(), 3'000'000'000);
    EXPECT_EQ(BigNumber("1zz").ToLong(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(BigNumber(-1e30).ToLong(), std::numeric_limits<int64_t>::min());
}

TEST(BigNumber, ReadsEveryWholeAmountAsItselfAndCutsRealFractions) {
    const struct {
        BigNumber value;
        int64_t whole;
        const char* counter;
    } cases[] = {
        {BigNumber(1001) + 0, 1001, "1001"},
        {BigNumber("1.001K"), 1001, "1001"},
        {BigNumber("1.5K") + 1, 1501, "1501"},
        {BigNumber(9.999, 1) + BigNumber(0.001, 1), 10'000, "10K"},
        {BigNumber(123'456'789'012) + 0, 123'456'789'012, "123B"},
        {BigNumber("1.0009999K"), 1000, "1000"},
        {BigNumber(1001.5) + 0, 1001, "1001"},
        {BigNumber(0.5) + 0, 0, "0"},
        {BigNumber(-1001.5) + 0, -1001, "-1001"},
        {BigNumber(9999.99) + 0, 9999, "9999"},
    };
    for (const auto& c : cases) {
        // The cut goes toward zero, so -1001.5 gives -1001. Yet 1.001 has no exact double, and its
        // product with 1000 may land just under 1001, where a bare cast would lose a unit.
        EXPECT_EQ(c.value.ToLong(), c.whole) << c.counter;
        EXPECT_EQ(c.value.ToInt(), std::clamp<int64_t>(c.whole, INT_MIN, INT_MAX)) << c.counter;
        EXPECT_EQ(c.value.ToString3(), c.counter);
    }

    // Failures are counted so that a broken conversion gives one message instead of up to a
    // million.
    int wrong = 0;
    for (int amount = 1; amount <= 1'000'000; ++amount) {
        const BigNumber sum = BigNumber(amount) + BigNumber::ZERO;
        // The trip through text stands for saving and loading: 1500 is regrouped, written as
        // "1.5K" and must read back as 1500.
        const BigNumber saved(sum.ToString());
        const std::string digits = std::to_string(amount);
        wrong += sum.ToInt() != amount || saved.ToInt() != amount || sum.ToString2() != digits ||
                 (amount < 10'000 && sum.ToString3() != digits);
    }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace game
