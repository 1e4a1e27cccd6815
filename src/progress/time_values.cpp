/*
 * Turns the clock's date and time into single integers, and counts of seconds into text. Each
 * number function takes its own reading from engine::Now and keeps nothing. Their scales differ,
 * so compare only numbers from the same function. For text, makeatimestring does the days and
 * hours and leaves the rest to makeasmalltimestring.
 */
#include "progress/time_values.h"

#include <fmt/core.h>
#include <algorithm>

#include "data/text_handler.h"
#include "engine/clock.h"
#include "progress/currency.h"

namespace PlayerProgress {

int SecondOfToday() {
    return engine::Now().secondOfDay();
}

int GetTimeStamp() {
    // One reading serves both parts: two readings either side of midnight could pair the old day
    // with second 0.
    const engine::DateTime now = engine::Now();
    return now.dayOfYear() * SecondsPerDay + now.secondOfDay();
}

int TodaysPlayDate() {
    const engine::DateTime now = engine::Now();
    return now.year() * 365 + now.dayOfYear();
}

int TodaysOfferDate() {
    const engine::DateTime now = engine::Now();
    return now.year() * 10000 + now.month() * 100 + now.day();
}

int ConvertDateToOADigit() {
    return engine::Now().serialDay();
}

int CalculateTodayHour() {
    const engine::DateTime now = engine::Now();
    return (now.year() * 365 + now.year() / 4 + now.dayOfYear()) * 24 + now.hour();
}

std::string makeatimestring(int totalTime, bool capat1day) {
    const int seconds = std::max(totalTime, 0);
    const int days = seconds / SecondsPerDay;
    // For 90061 seconds, 25 hours % 24 gives 01 and the helper adds 01:01.
    const std::string clock =
        fmt::format("{:02}:{}", seconds / SecondsPerHour % 24, makeasmalltimestring(seconds));
    if (days == 0) return clock;
    if (capat1day) {
        return fmt::format(">{} {}", days,
                           TextHandler::GetString(days == 1 ? "daynocommaMess" : "daysnocommaMess"));
    }
    // These day words bring their own separator.
    return fmt::format("{} {}{}", days, TextHandler::GetString(days == 1 ? "dayMess" : "daysMess"), clock);
}

std::string makeasmalltimestring(int totalTime) {
    const int seconds = std::max(totalTime, 0) % SecondsPerHour;
    return fmt::format("{:02}:{:02}", seconds / SecondsPerMinute, seconds % SecondsPerMinute);
}

std::string getTimeString() {
    return makeatimestring(PuzzleTime, false);
}

}  // namespace PlayerProgress
