/*
 * Turns the engine clock's current day into display text, looked up in TextHandler under keys
 * assembled here, such as smallsepMess; the clock is read afresh on each call, so a string that is
 * kept goes stale at midnight.
 */
#include "frontend/date_strings.h"

#include <fmt/format.h>

#include "data/text_handler.h"
#include "engine/clock.h"

namespace FrontEnd {
namespace {

// Starts on Sunday to match weekdayFromSunday().
constexpr const char* kWeekdays[] = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
constexpr const char* kMonths[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                   "jul", "aug", "sep", "oct", "nov", "dec"};

std::string DayAndMonth(const char* monthPrefix) {
    const engine::DateTime now = engine::Now();
    return Ordinal(now.day()) + " " +
           TextHandler::GetString(fmt::format("{}{}Mess", monthPrefix, kMonths[now.month() - 1]));
}

}  // namespace

std::string Ordinal(int day) {
    constexpr const char* suffixes[] = {"th", "st", "nd", "rd"};
    // 11, 12 and 13 take th although they end in 1 to 3: 12 / 10 is 1, so suffix 0 is used. 22
    // gives nd, and 30 ends in 0 and gives th.
    const bool irregular = day % 10 <= 3 && day / 10 != 1;
    return TextHandler::GetString(fmt::format("{}{}Mess", day, suffixes[irregular ? day % 10 : 0]));
}

std::string MakeASmallDateString() {
    return DayAndMonth("small");
}

std::string MakeADateString() {
    return GetDayString() + " " + DayAndMonth("");
}

std::string GetDayString() {
    return TextHandler::GetString(fmt::format("{}Mess", kWeekdays[engine::Now().weekdayFromSunday()]));
}

std::string GetNumberinMonthString() {
    return std::to_string(engine::Now().day());
}

}  // namespace FrontEnd
