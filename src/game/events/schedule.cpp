/*
 * Splits calendar text into cells, turns the times into periods and compares these with the local
 * clock. ReadLines supplies the cells that EndsSchedule and ReadPeriod examine, and a calendar
 * hands the resulting schedule to Find. The period found goes to Activate, and the countdown texts
 * work from that stored copy. Because the clock is read at each question, an event moves from
 * phase to phase without the calendar being read again.
 */
#include "game/events/schedule.h"

#include <algorithm>
#include <array>

#include "data/text_handler.h"
#include "data/text_utils.h"
#include "engine/clock.h"
#include "progress/time_values.h"

namespace Events {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::size_t kStartCell = 1;
constexpr std::size_t kEndCell = 7;
constexpr std::size_t kCellsPerTime = 6;

// Day, month, year, hour, minute and second.
std::optional<engine::DateTime> ReadTime(const Cells& cells, std::size_t first) {
    if (cells.size() < first + kCellsPerTime) return std::nullopt;
    std::array<int, kCellsPerTime> fields{};
    for (std::size_t offset = 0; offset < kCellsPerTime; ++offset) {
        const std::optional<int> field = Number(kTimeNumbers, kEventKeyword, cells, first + offset);
        if (!field) return std::nullopt;
        fields[offset] = *field;
    }
    // The cells run day, month, year, but Make takes the year first: 24, 12, 2030 is passed as
    // 2030, 12, 24. The ranges alone would let 31 February through, so Make decides whether the
    // date exists.
    return engine::DateTime::Make(fields[2], fields[1], fields[0], fields[3], fields[4], fields[5]);
}

// The fraction is dropped towards zero, so less than a second before or after the time reads as 0.
std::int64_t SecondsUntil(engine::DateTime time) {
    return (time - engine::Now()).ticks / engine::kTicksPerSecond;
}

// Running and Coming exclude each other, as one needs toStart to be at most 0 and the other at
// least 1. Three hours ahead, toStart is 10800 and the event is Coming; at 25 hours, 90000, it is
// in no phase. An hour after the end, toEnd is -3600 and Recent still holds.
bool IsIn(const Period& period, Phase phase) {
    const std::int64_t toStart = SecondsUntil(period.start);
    const std::int64_t toEnd = SecondsUntil(period.end);
    if (phase == Phase::Running) return toStart <= 0 && toEnd >= 1;
    if (phase == Phase::Coming) return toStart >= 1 && toStart < kSecondsPerDay;
    return toStart <= -1 && toEnd > -kSecondsPerDay;
}

// A time that has passed gives 0. The upper limit is applied before the cast, so a distant date
// cannot overflow the int.
int Countdown(engine::DateTime target) {
    return static_cast<int>(std::clamp<std::int64_t>(SecondsUntil(target), 0, INT32_MAX));
}

}  // namespace

std::vector<Cells> ReadLines(std::string_view text, std::string_view keyword, int most) {
    std::vector<Cells> lines;
    for (const std::string_view line : TextUtils::Lines(text, TextUtils::LineFilter::Requiring(keyword))) {
        if (std::ssize(lines) < most) lines.push_back(TextUtils::Fields(line));
    }
    return lines;
}

// An unreadable start day yields no number, which does not equal -1, so a damaged line does not
// end the calendar.
bool EndsSchedule(const Cells& eventLine) {
    return eventLine.size() > kStartCell && Number(kTimeNumbers, kEventKeyword, eventLine, kStartCell) == -1;
}

std::optional<Period> ReadPeriod(const Cells& eventLine) {
    const auto start = ReadTime(eventLine, kStartCell);
    const auto end = ReadTime(eventLine, kEndCell);
    if (!start || !end) return std::nullopt;
    return Period{*start, *end};
}

std::optional<std::string> FirstProblem(std::string_view text, NumberCells numbers) {
    if (auto problem = FirstCellProblem(text, kTimeNumbers)) return problem;
    return FirstCellProblem(text, numbers);
}

// File order settles overlaps: if events 3 and 7 are both in the phase, 3 is returned. Places
// without a period are skipped but still counted.
std::optional<int> Find(const Schedule& schedule, Phase phase) {
    for (int event = 0; event < std::ssize(schedule); ++event) {
        if (schedule[event] && IsIn(*schedule[event], phase)) return event;
    }
    return std::nullopt;
}

// The flags record which phase was searched for and stay until the next Activate, even if the
// clock has moved on.
void ActiveEvent::Activate(const Period& found, Phase phase) {
    period = found;
    eventsoon = phase == Phase::Coming;
    eventhasexpired = phase == Phase::Recent;
}

// With sayfinished unset, an event that is over shows a time of 0 instead of the message.
std::string ActiveEvent::TimeLeft(bool sayfinished, bool capat1day) {
    const int seconds = Countdown(eventsoon ? period.start : period.end);
    sayingfinished = sayfinished && seconds == 0;
    return sayingfinished ? TextHandler::GetString("finishedmess")
                          : PlayerProgress::makeatimestring(seconds, capat1day);
}

std::string ActiveEvent::TimeToStart() {
    sayingfinished = false;
    return PlayerProgress::makeatimestring(Countdown(period.start), false);
}

}  // namespace Events
