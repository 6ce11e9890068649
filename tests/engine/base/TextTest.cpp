/*
 * Checks how numbers become text, how placeholders are filled, how strictly text is parsed back,
 * and that splitting and case changes respect empty parts and UTF-8 characters.
 */
#include "engine/base/Text.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(Text, WritesNumbers) {
    // Rounding follows the decimal digits, halves going away from zero: 2.675 becomes 2.68
    // although its binary value lies slightly below. A result that rounds to zero loses its minus
    // sign.
    const struct {
        TextArgument number;
        const char* format;
        const char* text;
    } cases[] = {
        {0.1f, "", "0.1"},
        {1200.0, "", "1200"},
        {-0.0, "", "0"},
        {1e15, "", "1E+15"},
        {0.00001234, "", "1.234E-05"},
        {INT64_MIN, "", "-9223372036854775808"},
        {0.1 + 0.2, "", "0.30000000000000004"},
        {0.1 + 0.2, "G15", "0.3"},
        {2.675, "F2", "2.68"},
        {999.995, "F2", "1000.00"},
        {-0.004, "F2", "0.00"},
        {2.5f, "F0", "3"},
        {0.05, "0.0", "0.1"},
        {0.004, "0.0", "0.0"},
        {12, "0.0", "12.0"},
        {7.6, "0.", "8"},
        {0.2, "#", ""},
        {1.5, "0.##", "1.5"},
        {7, "000", "007"},
        {-7, "D2", "-07"},
        {10, "X2", "0A"},
        {1234567, "N0", "1,234,567"},
        {123456, "#,0", "123,456"},
        {NAN, "F2", "NaN"},
    };
    for (const auto& [number, format, text] : cases) EXPECT_EQ(ToText(number, format), text) << format;
}

TEST(Text, FillsPlaceholdersAndLeavesStrayBraces) {
    EXPECT_EQ(Format("{1} by {0:0.0}%, {1}", 2.25f, "Up"), "Up by 2.3%, Up");
    // Doubled braces stand for single ones, so the second group reads as a brace, the placeholder
    // and a brace.
    EXPECT_EQ(Format("{{0}} {{{0}}}", 5), "{0} {5}");
    // Only argument 0 exists, so the other groups and the unclosed one stay as they are.
    EXPECT_EQ(Format("{ {0} {1} {-1} {x} } {0", 5), "{ 5 {1} {-1} {x} } {0");
    // Inserted text is not searched for placeholders again.
    EXPECT_EQ(Format("{0}", "{0}"), "{0}");
}

TEST(Text, ParsesOnlyWholeFiniteNumbers) {
    EXPECT_EQ(ParseInt(" +12\r"), 12);
    EXPECT_EQ(ParseDouble("-1.5E+03"), -1500);
    for (const char* text : {"", "1.5", "12a", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
    // 1e39 fits a double but exceeds the largest float, about 3.4e38.
    for (const char* text : {"1,5", "nan", "inf", "1e39"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Text, SplitsAndReplaces) {
    EXPECT_THAT(Split(",a,", ','), testing::ElementsAre("", "a", ""));
    EXPECT_EQ(Join(Split(",a,", ','), "--"), "--a--");
    // The search goes on behind each replacement; searching the inserted text as well would never
    // end.
    EXPECT_EQ(Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Trim(" \n"), "");
}

TEST(Text, WorksOnCharactersRatherThanBytes) {
    EXPECT_EQ(ToUpper("русский Tiếng Việt"), "РУССКИЙ TIẾNG VIỆT");
    EXPECT_EQ(FirstCodePoints("Việt", 3), "Việ");
    // The last two bytes begin a three-byte character that is cut off. Each yields one replacement
    // character, and the view shrinks every time, so a reading loop ends.
    std::string_view broken = "a\xE1\xBB";
    for (const char32_t expected : {U'a', U'\uFFFD', U'\uFFFD'}) EXPECT_EQ(TakeCodePoint(broken), expected);
    EXPECT_TRUE(broken.empty());
}

}  // namespace
}  // namespace engine
