// What the two event calendars share: when an event runs, how one is found, and the time that it has left.
// All times are local, and differences count whole seconds.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/number_range.h"
#include "engine/date_time.h"
#include "engine/text.h"

namespace Events {

struct Period {
    engine::DateTime start;
    engine::DateTime end;
};

// Coming is the day before the start. Recent lasts from the start until a day after the end.
enum class Phase { Running, Coming, Recent };

// A calendar's periods in file order. Saves refer to an event by its place, so one that cannot be played
// keeps its place, and has no period.
using Schedule = std::vector<std::optional<Period>>;
using Cells = std::vector<std::string_view>;

inline constexpr std::string_view kEventKeyword = "Event";
inline constexpr NumberRange kDay{1, 31}, kMonth{1, 12}, kYear{1, 9999}, kHour{0, 23}, kMinute{0, 59};
// The start and the end of an "Event" line: day, month, year, hour, minute and second. A start day of -1
// ends the calendar.
inline constexpr NumberCell kTimeNumbers[] = {
    {kEventKeyword, 1, {-1, kDay.most}},
    {kEventKeyword, 2, kMonth},
    {kEventKeyword, 3, kYear},
    {kEventKeyword, 4, kHour},
    {kEventKeyword, 5, kMinute},
    {kEventKeyword, 6, kMinute},
    {kEventKeyword, 7, kDay},
    {kEventKeyword, 8, kMonth},
    {kEventKeyword, 9, kYear},
    {kEventKeyword, 10, kHour},
    {kEventKeyword, 11, kMinute},
    {kEventKeyword, 12, kMinute},
};

// A cell of the line, when it is a whole number within its range in the table.
inline std::optional<int> Number(NumberCells numbers, std::string_view keyword, const Cells& cells,
                                 std::size_t cell) {
    return CellNumber("Event calendar", numbers, keyword, cells, cell);
}
// The first number of a calendar outside its range: its times, and then the calendar's own numbers.
std::optional<std::string> FirstProblem(std::string_view text, NumberCells numbers);
// The cells of the first `most` lines that begin with the keyword.
std::vector<Cells> ReadLines(std::string_view text, std::string_view keyword, int most);
// A start day of -1 hides its line and every later one.
bool EndsSchedule(const Cells& eventLine);
// None for a short line, a number out of its range or an impossible date.
std::optional<Period> ReadPeriod(const Cells& eventLine);

// The first event in that phase now.
std::optional<int> Find(const Schedule& schedule, Phase phase);

// The event that a calendar found last.
struct ActiveEvent {
    Period period;
    bool eventsoon = false;
    bool eventhasexpired = false;
    // The latest time-left text said that the event has finished.
    bool sayingfinished = false;

    void Activate(const Period& found, Phase phase);
    // To the start of a coming event, and otherwise to the end.
    std::string TimeLeft(bool sayfinished, bool capat1day);
    std::string TimeToStart();
};

}  // namespace Events
