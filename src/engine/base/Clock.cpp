/*
 * Provides calendar dates, time spans and the clocks that the game reads. A DateTime is a count of
 * microseconds since the start of year 1, and the calendar fields are worked out from it with
 * std::chrono on each call. Parsing goes through Compose, which gives nothing for an impossible
 * time, where the constructor throws. The Clock functions read the device until Set, Advance,
 * Shift or Reboot stops the clock; from then on they answer from the shared g_Stopped, until
 * UseDeviceTime clears it.
 */
#include "engine/base/Clock.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/base/Content.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kYearOne = chrono::year{1} / 1 / 1;
// The last microsecond of the year 9999, where additions stop.
constexpr chrono::microseconds kLatest =
    chrono::sys_days{chrono::year{10000} / 1 / 1} - kYearOne - chrono::microseconds{1};
constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};

const DateNames kEnglish = [] {
    DateNames names;
    std::ranges::copy(kMonthNames, names.months.begin());
    std::ranges::copy(kDayNames, names.days.begin());
    return names;
}();
/// The other languages' words, which the mail's dates are written in.
constexpr std::string_view kDateNamesPath = "texts/dates.json";

// The state of a clock that moves only when told to. The wall clock and the boot clock are kept
// apart, so that one can change without the other.
struct StoppedClock {
    DateTime universal;
    TimeSpan zoneOffset;
    TimeSpan sinceBoot;
    int boot = 1;  ///< Counts the reboots, for the boot id.
};
std::optional<StoppedClock> g_Stopped;

/// A stopped device's boot clock starts here, as a real one has run a while when a game starts.
constexpr TimeSpan kStoppedSinceBoot = TimeSpan::FromMicroseconds(600'000'000);
constexpr const char* kBootIdFile = "/proc/sys/kernel/random/boot_id";

// Freezes the clock at the device's present time and zone on the first call. Later calls return
// the same state, so changes add up.
StoppedClock& Stop() {
    if (!g_Stopped)
        g_Stopped = StoppedClock{Clock::UtcNow(), Clock::ToLocal(Clock::UtcNow()) - Clock::UtcNow(), kStoppedSinceBoot};
    return *g_Stopped;
}

TimeSpan ToSpan(chrono::microseconds duration) { return TimeSpan::FromMicroseconds(duration.count()); }

// Drops the time of day. Times before year 1 cannot arise, so cutting off the fraction never
// rounds the wrong way.
chrono::sys_days DayOf(DateTime time) { return kYearOne + chrono::days{(time - DateTime()).Days()}; }

bool Exists(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return low <= value && value <= high; };
    // The ranges are checked first because chrono keeps months and days in a byte, where a large
    // number could wrap into a valid one. Then ok() refuses days such as 30 February.
    return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31) &&
           (chrono::year{year} / month / day).ok() && within(hour, 0, 23) && within(minute, 0, 59) &&
           within(second, 0, 59);
}

/// From "H:mm:ss" or "H:mm".
std::optional<DateTime> Compose(int year, int month, int day, std::string_view time) {
    const auto parts = Split(time, ':');
    if (parts.size() < 2 || parts.size() > 3) return {};
    // An unreadable part becomes -1, which Exists refuses.
    const int hour = ParseInt(parts[0]).value_or(-1);
    const int minute = ParseInt(parts[1]).value_or(-1);
    const int second = parts.size() == 3 ? ParseInt(parts[2]).value_or(-1) : 0;
    if (!Exists(year, month, day, hour, minute, second)) return {};
    return DateTime(year, month, day, hour, minute, second);
}

std::optional<DateTime> FromTwelveHours(std::optional<DateTime> time, std::string_view half) {
    if (!time || time->Hour() > 12 || (half != "AM" && half != "PM")) return {};
    // Twelve counts as zero before the half is added: 12 AM is 0, 12 PM is 12 and 3 PM is 15.
    return time->AddHours((half == "PM" ? 12 : 0) - (time->Hour() == 12 ? 12 : 0));
}

/// One run of a pattern's letter.
std::string FormatField(DateTime time, char letter, size_t count, const DateNames& names) {
    // The run's length is the least number of digits: for 7, "H" gives "7" and "HH" gives "07".
    const auto number = [count](int value) { return fmt::format("{:0{}}", value, count); };
    const auto name = [count](std::string_view english, std::string_view full) {
        // Three letters give the shortened English name in every language; longer runs give the
        // full name in the chosen one.
        return std::string(count == 3 ? english.substr(0, 3) : full);
    };
    const int month = time.Month() - 1;
    const int day = static_cast<int>(time.DayOfWeek());
    switch (letter) {
        // "yy" turns 2024 into "24"; three letters or more give the whole year.
        case 'y': return number(count <= 2 ? time.Year() % 100 : time.Year());
        case 'M': return count <= 2 ? number(time.Month()) : name(kMonthNames[month], names.months[month]);
        case 'd': return count <= 2 ? number(time.Day()) : name(kDayNames[day], names.days[day]);
        case 'H': return number(time.Hour());
        // Midnight and noon both show as 12, and 13 as 1.
        case 'h': return number((time.Hour() + 11) % 12 + 1);
        case 'm': return number(time.Minute());
        case 's': return number(time.Second());
        case 't': return std::string(time.Hour() < 12 ? names.am : names.pm);
        // Spaces, dashes, colons and unknown letters stand for themselves, as often as they were
        // repeated.
        default: return std::string(count, letter);
    }
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr double kLongest = 1e12;
    // Not-a-number becomes zero. Infinite and huge values are clamped before rounding, since
    // llround has no defined result for what does not fit its type.
    return TimeSpan(std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds, -kLongest, kLongest) * kSecond));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!Exists(year, month, day, hour, minute, second)) {
        throw std::out_of_range(fmt::format("no such time: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    m_SinceYearOne = ToSpan(chrono::sys_days{chrono::year{year} / month / day} - kYearOne + chrono::hours{hour} +
                            chrono::minutes{minute} + chrono::seconds{second});
}

// Reads year-month-day with dashes, or month/day/year with slashes, then an optional time and an
// optional AM or PM. "3/5/2024 2:30:00 PM" is 5 March 2024, 14:30. A date alone means midnight.
std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const auto words = Split(Trim(text), ' ');
    const bool isYearFirst = Contains(words[0], "-");
    const auto date = Split(words[0], isYearFirst ? '-' : '/');
    if (words.size() > 3 || date.size() != 3) return {};
    // Always asked for in the order year, month, day. With slashes, indexes 0, 1 and 2 go to the
    // parts 2, 0 and 1. An unreadable part becomes 0, which no date has.
    const auto field = [&](size_t index) { return ParseInt(date[(index + (isYearFirst ? 0 : 2)) % 3]).value_or(0); };
    const auto time = Compose(field(0), field(1), field(2), words.size() > 1 ? words[1] : "0:00");
    return words.size() == 3 ? FromTwelveHours(time, words[2]) : time;
}

// Takes the form "Tue, 05 Mar 2024 14:30:00 GMT". The weekday is not compared with the date.
std::optional<DateTime> DateTime::ParseHttpDate(std::string_view text) {
    const auto words = Split(Trim(text), ' ');
    if (words.size() != 6 || words[5] != "GMT") return {};
    const auto month =
        std::ranges::find(kMonthNames, words[2], [](std::string_view name) { return name.substr(0, 3); });
    // An unknown month leaves the search at the end of the list, which makes it month 13, and
    // Compose refuses that.
    return Compose(ParseInt(words[3]).value_or(0), static_cast<int>(month - kMonthNames.begin()) + 1,
                   ParseInt(words[1]).value_or(0), words[4]);
}

const DateNames& DateNames::English() { return kEnglish; }

DateNames DateNames::Of(std::string_view language) {
    const std::optional<std::string> text = Content::Read(kDateNamesPath);
    try {
        // Without the file, or without this language in it, the names are quietly English.
        // Contents that cannot be read are logged as well.
        const Json all = ParseJson(text.value_or("{}"));
        const auto found = all.find(language);
        if (found == all.end()) return kEnglish;
        DateNames names = kEnglish;
        const auto take = [&](auto& list, const char* key) {
            // The copy below goes into a list of fixed size, so a longer one would run past its
            // end.
            if (found->at(key).size() != list.size()) throw ContentError(fmt::format("{} of {}", key, language));
            std::ranges::copy(found->at(key).template get<std::vector<std::string>>(), list.begin());
        };
        take(names.months, "months");
        take(names.days, "days");
        // Unlike the months and days, these may be missing and then stay English.
        names.am = found->value("am", names.am);
        names.pm = found->value("pm", names.pm);
        return names;
    } catch (const std::exception& error) {
        // A date is still a date in English.
        Log::Error("{} cannot be read: {}", kDateNamesPath, error.what());
        return kEnglish;
    }
}

std::string DateTime::ToString(std::string_view pattern) const { return ToString(pattern, kEnglish); }

std::string DateTime::ToString(std::string_view pattern, const DateNames& names) const {
    std::string text;
    while (!pattern.empty()) {
        const bool isQuoted = pattern[0] == '\'';
        // A piece is either a quoted text or a run of one repeated character. In "d 'de' MMMM" the
        // quote closes at 3, so "de" is copied as it is and four characters are consumed. With no
        // closing quote the rest of the pattern is taken as text.
        const size_t end =
            std::min(isQuoted ? pattern.find('\'', 1) : pattern.find_first_not_of(pattern[0]), pattern.size());
        text += isQuoted ? std::string(pattern.substr(1, end - 1)) : FormatField(*this, pattern[0], end, names);
        pattern.remove_prefix(std::min(isQuoted ? end + 1 : end, pattern.size()));
    }
    return text;
}

int DateTime::Year() const { return static_cast<int>(chrono::year_month_day{DayOf(*this)}.year()); }
int DateTime::Month() const { return static_cast<unsigned>(chrono::year_month_day{DayOf(*this)}.month()); }
int DateTime::Day() const { return static_cast<unsigned>(chrono::year_month_day{DayOf(*this)}.day()); }
// Chrono counts from Sunday as 0, the order that kDayNames has too.
Weekday DateTime::DayOfWeek() const { return static_cast<Weekday>(chrono::weekday{DayOf(*this)}.c_encoding()); }
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

int DateTime::WeekOfYear(Weekday firstDay) const {
    // How many days of the first week fall before 1 January. In 2024, which began on a Monday,
    // weeks from Sunday have one such day: 6 January gives (5 + 1) / 7 + 1 = 1, and 7 January
    // gives 2.
    const int daysInOldYear =
        (static_cast<int>(DateTime(Year(), 1, 1).DayOfWeek()) - static_cast<int>(firstDay) + 7) % 7;
    return (DayOfYear() - 1 + daysInOldYear) / 7 + 1;
}

DateTime DateTime::Date() const { return DateTime() + ToSpan(DayOf(*this) - kYearOne); }

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime sum;
    // A sum outside the calendar stops at the start of year 1 or at the end of 9999, so DayOf and
    // the field methods get a valid date.
    sum.m_SinceYearOne = std::clamp(m_SinceYearOne + span, TimeSpan(), ToSpan(kLatest));
    return sum;
}

DateTime Clock::UtcNow() {
    if (g_Stopped) return g_Stopped->universal;
    return DateTime() + ToSpan(chrono::floor<chrono::microseconds>(chrono::system_clock::now()) - kYearOne);
}

DateTime Clock::ToLocal(DateTime universal) {
    if (g_Stopped) return universal + g_Stopped->zoneOffset;
    // The offset is looked up for the given moment and not for now, so summer time is right for
    // past and future dates. A stopped clock has one offset for all dates.
    const auto unixTime = static_cast<std::time_t>((universal - DateTime::UnixEpoch()).TotalSeconds());
    std::tm local{};
    localtime_r(&unixTime, &local);
    return universal.AddSeconds(static_cast<double>(local.tm_gmtoff));
}

TimeSpan Clock::SinceBoot() {
    if (g_Stopped) return g_Stopped->sinceBoot;
    timespec time{};
    // Without a boot clock, the monotonic one at least ignores the wall clock.
    if (clock_gettime(CLOCK_BOOTTIME, &time) != 0) clock_gettime(CLOCK_MONOTONIC, &time);
    return TimeSpan::FromMicroseconds(int64_t{time.tv_sec} * 1'000'000 + time.tv_nsec / 1000);
}

std::string Clock::BootId() {
    if (g_Stopped) return fmt::format("stopped-device-boot-{}", g_Stopped->boot);
    // Read once, as the kernel keeps this id until the next boot. If the file cannot be read, the
    // id is empty.
    static const std::string id = [] {
        std::ifstream file(kBootIdFile);
        std::string text;
        std::getline(file, text);
        return std::string(Trim(text));
    }();
    return id;
}

// Leaves the time since boot as it is.
void Clock::Set(DateTime universal, TimeSpan zoneOffset) {
    StoppedClock& stopped = Stop();
    stopped.universal = universal;
    stopped.zoneOffset = zoneOffset;
}

void Clock::Advance(TimeSpan span) {
    StoppedClock& stopped = Stop();
    stopped.universal = stopped.universal + span;
    // The boot clock never runs backwards: a negative span moves only the wall clock.
    stopped.sinceBoot = stopped.sinceBoot + std::max(span, TimeSpan());
}

// Moves the wall clock alone, as when a user changes the device's time, so it parts from
// SinceBoot.
void Clock::Shift(TimeSpan span) {
    StoppedClock& stopped = Stop();
    stopped.universal = stopped.universal + span;
}

// The wall clock keeps its time, while the boot clock starts over and BootId changes.
void Clock::Reboot() {
    StoppedClock& stopped = Stop();
    stopped.sinceBoot = kStoppedSinceBoot;
    ++stopped.boot;
}

// Forgets the stopped state altogether; the next change starts from the device's time again, with
// the boot count back at 1.
void Clock::UseDeviceTime() { g_Stopped.reset(); }

bool Clock::IsStopped() { return g_Stopped.has_value(); }

// Keeps running while the clock is stopped. Only differences mean anything, as the starting point
// is unspecified.
double Clock::RealSeconds() { return chrono::duration<double>(chrono::steady_clock::now().time_since_epoch()).count(); }

}  // namespace engine
