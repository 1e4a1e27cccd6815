// A civil date and time without a zone. Arithmetic ignores daylight saving: every day has 24 hours.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 86400;

// The whole-number parts truncate towards zero, so all are negative for a negative span.
struct TimeSpan {
    std::int64_t ticks = 0;

    static TimeSpan FromSeconds(double seconds);
    double totalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    double totalMinutes() const { return totalSeconds() / 60; }
    double totalHours() const { return totalSeconds() / 3600; }
    double totalDays() const { return totalSeconds() / 86400; }
    int days() const { return static_cast<int>(ticks / kTicksPerDay); }
    int hours() const { return static_cast<int>(ticks / (kTicksPerSecond * 3600) % 24); }
    int minutes() const { return static_cast<int>(ticks / (kTicksPerSecond * 60) % 60); }
    int seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
    auto operator<=>(const TimeSpan&) const = default;
};

class DateTime {
public:
    DateTime() = default;
    // Throws std::out_of_range for a date that does not exist; Make answers none instead.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static std::optional<DateTime> Make(int year, int month, int day, int hour = 0, int minute = 0,
                                        int second = 0);
    static DateTime FromTicks(std::int64_t ticks);
    // Day 0 is 30 December 1899.
    static DateTime FromSerialDay(int day);
    // Reads "YYYY-MM-DD HH:MM:SS".
    static std::optional<DateTime> Parse(std::string_view text);

    // Steps of 100 ns since 1 January of year 1.
    std::int64_t ticks() const { return ticks_; }
    int year() const;
    int month() const;
    int day() const;
    int hour() const { return secondOfDay() / 3600; }
    int minute() const { return secondOfDay() / 60 % 60; }
    int second() const { return secondOfDay() % 60; }
    int millisecond() const { return static_cast<int>(ticks_ % kTicksPerSecond / 10'000); }
    int secondOfDay() const { return static_cast<int>(ticks_ % kTicksPerDay / kTicksPerSecond); }
    int dayOfYear() const;  // from 1
    int weekdayFromSunday() const { return (weekdayFromMonday() + 1) % 7; }
    int weekdayFromMonday() const { return static_cast<int>(ticks_ / kTicksPerDay % 7); }
    int serialDay() const;
    DateTime date() const { return FromTicks(ticks_ - ticks_ % kTicksPerDay); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
    DateTime AddDays(double days) const { return AddSeconds(days * 86400); }
    // The day of the month is cut back where the new month is shorter.
    DateTime AddMonths(int months) const;

    // Knows yyyy, yy, MMMM, MMM, MM, M, dddd, ddd, dd, d, HH, mm, ss and fff; other characters are copied.
    std::string Format(std::string_view pattern) const;

    DateTime operator+(TimeSpan span) const { return FromTicks(ticks_ + span.ticks); }
    TimeSpan operator-(DateTime earlier) const { return {ticks_ - earlier.ticks_}; }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t ticks_ = 0;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

}  // namespace engine
