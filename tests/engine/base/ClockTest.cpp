/*
 * Checks that dates survive being written and parsed, that month and day names come from a
 * language table with English as the fallback, that impossible dates are refused, and that
 * arithmetic stops at the ends of the calendar. The content overlay and the clock outlive a single
 * statement, so the tests that replace them put them back with DropOverlays and UseDeviceTime.
 */
#include "engine/base/Clock.h"

#include <gtest/gtest.h>

#include "engine/base/Content.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

TEST(DateTime, ReadsWhatItWrites) {
    const DateTime time(2024, 2, 29, 17, 5, 9);
    EXPECT_EQ(time.ToString(), "02/29/2024 17:05:09");
    EXPECT_EQ(time.ToString("dddd, dd MMMM yyyy HH:mm:ss tt"), "Thursday, 29 February 2024 17:05:09 PM");
    for (const char* text : {"02/29/2024 17:05:09", "2/29/2024 5:05:09 PM", "2024-02-29 17:05:09"}) {
        EXPECT_EQ(DateTime::Parse(text), time) << text;
    }
    EXPECT_EQ(DateTime::Parse(DateTime().ToString()), DateTime());
    EXPECT_EQ(DateTime::ParseHttpDate(time.ToString("ddd, dd MMM yyyy HH:mm:ss 'GMT'")), time);
}

TEST(DateTime, WritesNamesInTheDevicesLanguage) {
    const DateTime time(2024, 5, 4, 9, 30);
    const std::pair<const char*, const char*> cases[] = {
        {"en", "Saturday, 04 May 2024 09:30 AM"},   {"ru", "суббота, 04 мая 2024 09:30 AM"},
        {"es", "sábado, 04 mayo 2024 09:30 a. m."}, {"vi", "Thứ Bảy, 04 tháng 5 2024 09:30 SA"},
        {"ja", "Saturday, 04 May 2024 09:30 AM"},
    };
    for (const auto& [language, wanted] : cases) {
        EXPECT_EQ(time.ToString("dddd, dd MMMM yyyy HH:mm tt", DateNames::Of(language)), wanted) << language;
    }
    // The short names, which machines read too, do not change.
    EXPECT_EQ(time.ToString("ddd, dd MMM", DateNames::Of("de")), "Sat, 04 May");
}

TEST(DateTime, WritesEnglishWhenTheLanguagesWordsCannotBeRead) {
    const DateTime time(2024, 5, 4, 9, 30);
    for (const char* damaged : {R"({"de": {"months": ["Mai"], "days": []}})", R"({"de": )", R"({"de": 1})"}) {
        Content::Put("texts/dates.json", damaged);
        // A new capture for every damaged text lets the count below stand for that text alone.
        const LogCapture log;
        EXPECT_EQ(time.ToString("dd MMMM", DateNames::Of("de")), "04 May") << damaged;
        EXPECT_EQ(log.Count("texts/dates.json cannot be read"), 1) << damaged;
    }
    // The last damaged table would otherwise still hide the real one, and "Mai" could not be read.
    Content::DropOverlays();
    EXPECT_EQ(time.ToString("dd MMMM", DateNames::Of("de")), "04 Mai");
}

TEST(DateTime, RefusesTimesThatDoNotExist) {
    // 257 would pass as day 1 if it were cut down to a byte, and 13 is no hour of a twelve-hour
    // clock.
    for (const char* text :
         {"", "soon", "02/29/2023 00:00:00", "01/257/2024", "01/01/2024 24:00:00", "1/1/2024 13:00 PM"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
    EXPECT_FALSE(DateTime::ParseHttpDate("Sun, 06 Xyz 1994 08:49:37 GMT"));
}

TEST(DateTime, CountsDaysAndWeeks) {
    EXPECT_EQ(DateTime(2023, 12, 31, 23).AddHours(2).Date(), DateTime(2024, 1, 1));
    // Results outside the calendar are held at its first or last year instead of wrapping round.
    EXPECT_EQ(DateTime().AddDays(-1), DateTime());
    EXPECT_EQ(DateTime().AddDays(1e300).Year(), 9999);
    // 7 January 2022 is a Friday and so opens week 2, while 7 January 2021 is the Thursday that
    // closes a first week begun on the 1st.
    EXPECT_EQ(DateTime(2022, 1, 6).WeekOfYear(Weekday::Friday), 1);
    EXPECT_EQ(DateTime(2022, 1, 7).WeekOfYear(Weekday::Friday), 2);
    EXPECT_EQ(DateTime(2021, 1, 7).WeekOfYear(Weekday::Friday), 1);
}

TEST(Clock, CanBeSetWithItsZone) {
    Clock::Set({2024, 5, 1, 20}, TimeSpan::FromHours(7));
    Clock::Advance(TimeSpan::FromMinutes(30));
    EXPECT_EQ(Clock::UtcNow(), DateTime(2024, 5, 1, 20, 30));
    // 20:30 UTC plus the zone's seven hours is 03:30 on the next day.
    EXPECT_EQ(Clock::Now(), DateTime(2024, 5, 2, 3, 30));
    Clock::UseDeviceTime();
    EXPECT_NEAR((Clock::UtcNow() - DateTime::UnixEpoch()).TotalSeconds(), time(nullptr), 5);
}

}  // namespace
}  // namespace engine
