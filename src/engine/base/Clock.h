#pragma once

#include <array>

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A length of time, in whole microseconds. It may be negative.
class TimeSpan {
public:
    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromMicroseconds(int64_t count) { return TimeSpan(count); }
    /// Saturates at some 30,000 years; not-a-number gives zero.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    int64_t TotalMicroseconds() const { return m_Microseconds; }
    double TotalSeconds() const { return static_cast<double>(m_Microseconds) / kSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalDays() const { return TotalSeconds() / 86400; }

    /// The span as whole days and the hours, minutes and seconds left over, each with the span's sign.
    int Days() const { return static_cast<int>(WholeSeconds() / 86400); }
    int Hours() const { return static_cast<int>(WholeSeconds() / 3600 % 24); }
    int Minutes() const { return static_cast<int>(WholeSeconds() / 60 % 60); }
    int Seconds() const { return static_cast<int>(WholeSeconds() % 60); }

    TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_Microseconds + other.m_Microseconds); }
    TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_Microseconds - other.m_Microseconds); }
    TimeSpan operator-() const { return TimeSpan(-m_Microseconds); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    static constexpr int64_t kSecond = 1'000'000;

    explicit constexpr TimeSpan(int64_t microseconds) : m_Microseconds(microseconds) {}
    int64_t WholeSeconds() const { return m_Microseconds / kSecond; }

    int64_t m_Microseconds = 0;
};

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// The words of a language for dates: months as they follow a day ("dd MMMM"), weekdays from Sunday, and the
/// designators of the morning and the afternoon.
struct DateNames {
    std::array<std::string, 12> months;
    std::array<std::string, 7> days;
    std::string am = "AM", pm = "PM";

    static const DateNames& English();
    /// Those of a language given as two letters of ISO 639-1, as content's texts/dates.json lists them; English for
    /// one that the game does not speak, and, with an error logged, when that file cannot be read.
    static DateNames Of(std::string_view language);
};

/// A Gregorian date and time of day in the years 1 to 9999; arithmetic stops at those bounds. It carries no zone.
class DateTime {
public:
    /// The form in which dates are stored.
    static constexpr std::string_view kGeneralPattern = "MM/dd/yyyy HH:mm:ss";

    /// The earliest one: the start of the year 1.
    constexpr DateTime() = default;
    /// Throws `std::out_of_range` for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime UnixEpoch() { return {1970, 1, 1}; }

    /// Reads the general pattern (leading zeros and the time are optional, "AM" or "PM" may follow) and
    /// "yyyy-MM-dd HH:mm:ss".
    static std::optional<DateTime> Parse(std::string_view text);
    /// Reads "Sun, 06 Nov 1994 08:49:37 GMT" as universal time.
    static std::optional<DateTime> ParseHttpDate(std::string_view text);
    /// Knows yyyy, yy, MMMM, MMM, MM, M, dddd, ddd, dd, d, HH, H, hh, h, mm, m, ss, s, tt and 'quoted text'.
    std::string ToString(std::string_view pattern = kGeneralPattern) const;
    /// The same, with the full names of months and weekdays, and the designators, in other words. The
    /// three-letter names stay English.
    std::string ToString(std::string_view pattern, const DateNames& names) const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    Weekday DayOfWeek() const;
    /// From 1.
    int DayOfYear() const;
    /// Week 1 holds 1 January, and every `firstDay` after it begins the next.
    int WeekOfYear(Weekday firstDay) const;
    /// The midnight that began this day.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return *this - Date(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    TimeSpan operator-(DateTime other) const { return m_SinceYearOne - other.m_SinceYearOne; }
    auto operator<=>(const DateTime&) const = default;

private:
    TimeSpan m_SinceYearOne;
};

/// The device's wall clock and time zone, and its boot clock. The owner may set the wall clock anywhere; the boot clock
/// only counts the time since the device started, asleep or not. Tests and playtests put their own in place.
class Clock {
public:
    static DateTime Now() { return ToLocal(UtcNow()); }
    static DateTime UtcNow();
    static DateTime ToLocal(DateTime universal);

    /// Since the device started, the time it slept included (CLOCK_BOOTTIME). No change of the wall clock moves it.
    static TimeSpan SinceBoot();
    /// Tells one start of the device from another; empty where the system does not say.
    static std::string BootId();

    /// Stops the wall clock at this universal time, in a zone that is `zoneOffset` ahead of it. The boot clock stops
    /// too, where it stood if it was stopped already: setting the wall clock is no time passing.
    static void Set(DateTime universal, TimeSpan zoneOffset = {});
    /// Time passes on a clock that was `Set`, for the wall clock and the boot clock alike; stops the device's clocks
    /// first if need be. A span below zero sets the wall clock back, as `Shift` does.
    static void Advance(TimeSpan span);
    /// The wall clock is set by this much, and no time passes.
    static void Shift(TimeSpan span);
    /// The device starts again: a new boot id, and a boot clock from zero. Stops the device's clocks first if need be.
    static void Reboot();
    static void UseDeviceTime();
    /// Whether it was `Set` and not given back to the device.
    static bool IsStopped();

    /// Real seconds from an arbitrary start, for pacing and measuring. Never for anything that decides play.
    static double RealSeconds();
};

}  // namespace engine
