// What the two event calendars share: when an event runs, how one is found, and the time that it has left.
// All times are local, and differences count whole seconds.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// A cell that is no number reads as 0.
inline int Number(std::string_view cell) {
    return engine::ParseInt(cell).value_or(0);
}
// The cells of the first `most` lines that begin with the keyword.
std::vector<Cells> ReadLines(std::string_view text, std::string_view keyword, int most);
// A start day of -1 hides its line and every later one.
bool EndsSchedule(const Cells& eventLine);
// None for a short line or an impossible date.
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
