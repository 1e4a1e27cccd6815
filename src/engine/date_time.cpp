/*
 * Converts between a count of ticks and calendar fields, leaving leap years and month lengths to
 * chrono. Make refuses a date that does not exist and the constructor throws for it, while
 * arithmetic goes through FromTicks, which stops at the ends of the range.
 */
#include "engine/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
// Comes to 693,593 days, which FromSerialDay adds and serialDay takes away.
constexpr std::int64_t kSerialDayZero = (chrono::sys_days(chrono::year(1899) / 12 / 30) - kFirstDay).count();

constexpr std::array<std::string_view, 12> kMonths = {"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
// Monday comes first because 1 January of year 1, day 0 of the ticks, is a Monday; whole days
// modulo 7 then index this directly.
constexpr std::array<std::string_view, 7> kWeekdays = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                       "Friday", "Saturday", "Sunday"};

chrono::year_month_day Civil(std::int64_t ticks) {
    return kFirstDay + chrono::days(ticks / kTicksPerDay);
}

// The length of the run picks both form and width: in March, M gives 3, MM gives 03, MMM gives Mar
// and MMMM gives March. A letter without a case is repeated as it stands.
std::string FormatField(const DateTime& time, char letter, std::size_t count) {
    const auto number = [count](int value) { return fmt::format("{:0{}}", value, count); };
    const auto name = [count](std::string_view full) {
        return std::string(count == 3 ? full.substr(0, 3) : full);
    };
    switch (letter) {
        case 'y': return number(count <= 2 ? time.year() % 100 : time.year());
        case 'M': return count <= 2 ? number(time.month()) : name(kMonths[time.month() - 1]);
        case 'd': return count <= 2 ? number(time.day()) : name(kWeekdays[time.weekdayFromMonday()]);
        case 'H': return number(time.hour());
        case 'm': return number(time.minute());
        case 's': return number(time.second());
        case 'f': return number(time.millisecond());
        default: return std::string(count, letter);
    }
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return {std::llround(seconds * kTicksPerSecond)};
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto made = Make(year, month, day, hour, minute, second);
    if (!made) {
        throw std::out_of_range(
            fmt::format("no such time: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    *this = *made;
}

std::optional<DateTime> DateTime::Make(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The order matters: DaysInMonth throws for a month outside 1 to 12, so the month must be
    // checked before the day.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, DaysInMonth(year, month)) ||
        !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
        return std::nullopt;
    }
    const std::int64_t days = (chrono::sys_days(chrono::year(year) / month / day) - kFirstDay).count();
    return FromTicks(days * kTicksPerDay + (hour * 3600 + minute * 60 + second) * kTicksPerSecond);
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    // Years 1 to 9999 have 3,652,059 days, so the last tick is 100 ns before the year 10000.
    constexpr std::int64_t kLastTick = 3'652'059 * kTicksPerDay - 1;
    DateTime time;
    time.ticks_ = std::clamp<std::int64_t>(ticks, 0, kLastTick);
    return time;
}

DateTime DateTime::FromSerialDay(int day) {
    return FromTicks((kSerialDayZero + day) * kTicksPerDay);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, length = 0;
    std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &year, &month, &day, &hour, &minute,
                &second, &length);
    // %n stores the length only once all six numbers have matched, so cut-off text leaves 0 and
    // trailing text makes the lengths differ. Empty text passes this comparison with 0 on both
    // sides, but Make then refuses year 0.
    return length == std::ssize(text) ? Make(year, month, day, hour, minute, second) : std::nullopt;
}

int DateTime::year() const {
    return static_cast<int>(Civil(ticks_).year());
}
int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(Civil(ticks_).month()));
}
int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(Civil(ticks_).day()));
}
int DateTime::dayOfYear() const {
    return (*this - DateTime(year(), 1, 1)).days() + 1;
}
int DateTime::serialDay() const {
    return static_cast<int>(ticks_ / kTicksPerDay - kSerialDayZero);
}

DateTime DateTime::AddMonths(int months) const {
    // Counts months from year 0, with January as 0. For 31 January 2024 plus one month, 24,289
    // gives year 2024 and month 2, and the day is cut to 29.
    const int total = year() * 12 + month() - 1 + months;
    const int newYear = total / 12, newMonth = total % 12 + 1;
    // The difference from date() puts the time of day back. A result outside years 1 to 9999
    // throws.
    return DateTime(newYear, newMonth, std::min(day(), DaysInMonth(newYear, newMonth))) + (*this - date());
}

std::string DateTime::Format(std::string_view pattern) const {
    std::string result;
    while (!pattern.empty()) {
        // At the last run the search finds nothing and gives npos, which the minimum turns into
        // the length that is left.
        const std::size_t count = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
        result += FormatField(*this, pattern[0], count);
        pattern.remove_prefix(count);
    }
    return result;
}

bool IsLeapYear(int year) {
    return chrono::year(year).is_leap();
}

int DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw std::out_of_range(fmt::format("no such month: {}", month));
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

}  // namespace engine
