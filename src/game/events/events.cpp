/*
 * Reads the calendar text into two parallel lists, the periods and the contents, and copies the
 * event that a search finds into the globals `events` and `eventState`. Each IsThere question runs
 * such a search for one phase. The time texts and the jigsaw getters report what the last
 * successful search left, so a question has to come first. The questions about running and coming
 * events may also reset the player's event progress.
 */
#include "game/events/events.h"

#include <algorithm>

#include "data/data.h"
#include "data/store/sizes.h"
#include "data/store/store.h"
#include "engine/log.h"
#include "game/jigsaw/jigsaw.h"
#include "progress/event_progress.h"

namespace Events {
namespace {

// An "Event" line after its marker and its two times. Three more numbers and a third text are spare.
enum Cell : std::size_t { kKind = 13, kData1, kData2, kString1 = 19, kString2, kCellCount = 22 };

// What an event holds besides its period. It has the same index here as its period has in
// `schedule`.
struct Entry {
    EventType eventype = EventType::NONE;
    // A climber's first and last clue, or a jigsaw's layout.
    int specificdata1 = 0;
    int specificdata2 = 0;
    std::string specificstring1;
    std::string specificstring2;
};

constexpr std::string_view kRewardKeyword = "Reward";
// A climber's clues, a jigsaw's layout, and the prizes.
constexpr NumberCell kNumbers[] = {
    {kEventKeyword, kData1, {0, TextDataCreator::maxClimberClues - 1}},
    {kEventKeyword, kData2, {0, TextDataCreator::maxClimberClues - 1}},
    {kRewardKeyword, 1, Ranges::amount, true},
};

// A number out of range makes the event one that cannot be played.
int EventNumber(const Cells& cells, std::size_t cell) {
    return Number(kNumbers, kEventKeyword, cells, cell).value_or(-1);
}

Schedule schedule;
std::vector<Entry> entries;

EventType TypeOf(std::string_view keyword) {
    if (keyword == "CrosswordClimber") return EventType::CROSSWORDCLIMBER;
    return keyword == "Jigsaw" ? EventType::JIGSAW : EventType::NONE;
}

Entry ReadEntry(const Cells& cells) {
    return {TypeOf(cells[kKind]), EventNumber(cells, kData1), EventNumber(cells, kData2),
            std::string(cells[kString1]), std::string(cells[kString2])};
}

// A number out of range arrives as -1 and fails in either place: as the first clue it is below 0,
// and as the last it is below any valid first clue. The last clue must also be loaded, so with 40
// clues loaded 39 is the highest that passes. A kind that TypeOf does not know becomes NONE and
// passes.
bool CanBePlayed(const Entry& entry) {
    if (entry.eventype == EventType::JIGSAW)
        return Jigsaw::CanShow(entry.specificdata1, entry.specificstring1);
    if (entry.eventype != EventType::CROSSWORDCLIMBER) return true;
    return entry.specificdata1 >= 0 && entry.specificdata1 <= entry.specificdata2 &&
           entry.specificdata2 < TextDataCreator::comp().climberCluesLoaded;
}

// Lays the prizes out flat, by the order of the "Reward" lines. Were there 5 values per event, the
// third line would fill places 10 to 14. Cell 0 is the keyword, so cell 1 goes to the first place.
// Missing or unusable cells stay 0, and surplus cells are ignored.
void ReadRewards(std::string_view text) {
    constexpr int perEvent = EventState::rewardValuesPerEvent;
    eventState.rewards.fill(0);
    auto rewards = eventState.rewards.begin();
    for (const Cells& cells : ReadLines(text, kRewardKeyword, MAXEVENTS)) {
        for (std::size_t cell = 1; cell < cells.size() && cell <= perEvent; ++cell)
            rewards[cell - 1] = Number(kNumbers, kRewardKeyword, cells, cell).value_or(0);
        rewards += perEvent;
    }
}

// Compares with the clock anew on each call. The result is the event's place in the calendar,
// which IsThereAnActiveEvent checks against the saved number.
std::optional<int> Search(Phase phase) {
    const std::optional<int> found = Find(schedule, phase);
    if (!found) return found;
    const Entry& entry = entries[*found];
    events.Activate(*schedule[*found], phase);
    events.activeeventype = entry.eventype;
    eventState.activeeventspecificdata1 = entry.specificdata1;
    eventState.activeeventspecificdata2 = entry.specificdata2;
    events.activeeventspecificdatastring1 = entry.specificstring1;
    events.activeeventspecificdatastring2 = entry.specificstring2;
    return found;
}

}  // namespace

void setupEvents() {
    ReadCalendar(Data::GetRequiredText("ZEVK_Events"));
}

std::optional<std::string> FirstProblem(std::string_view text) {
    return Events::FirstProblem(text, kNumbers);
}

// Both lists grow by one for each "Event" line before the end mark, so that one index serves both.
// They are cleared first, which lets a new calendar replace the old one.
void ReadCalendar(std::string_view text) {
    schedule.clear();
    entries.clear();
    for (const Cells& cells : ReadLines(text, kEventKeyword, MAXEVENTS)) {
        if (EndsSchedule(cells)) break;
        // A line of 21 cells is one short: it gets a default Entry and no period, and its texts
        // are never read.
        const bool whole = cells.size() >= kCellCount;
        entries.push_back(whole ? ReadEntry(cells) : Entry{});
        schedule.push_back(whole && CanBePlayed(entries.back()) ? ReadPeriod(cells) : std::nullopt);
        if (!schedule.back()) engine::LogWarning("Event {} cannot be played", schedule.size() - 1);
    }
    ReadRewards(text);
}

bool IsThereAnActiveEvent() {
    using namespace PlayerProgress;
    const std::optional<int> found = Search(Phase::Running);
    if (!found) return false;
    // Progress is tied to the event's number. While the number stays the same, repeated calls
    // leave the progress alone.
    if (LatestEventNum != *found) {
        resetalleventvariables();
        SetLatestEventNum(*found);
    }
    // A download may have shortened the chain under a saved climb.
    const int bottomClue = eventState.getCrosswordClimberNumberOfClues() - 1;
    // The climb starts at the last clue, and -1 means that it has no clue yet. With 10 clues the
    // bottom is 9: a saved 12 is moved to 9, and a saved 4 is kept.
    if (events.activeeventype == EventType::CROSSWORDCLIMBER &&
        (CrosswordClimberClueOn == -1 || CrosswordClimberClueOn > bottomClue)) {
        ForceCrosswordClimberClueOn(bottomClue);
    }
    return true;
}

// The event's number is not stored here. That is left to IsThereAnActiveEvent once the event runs.
bool IsThereAnEventSoon() {
    if (!Search(Phase::Coming)) return false;
    PlayerProgress::resetalleventvariables();
    return true;
}

bool IsThereARecentlyExpiredEvent() {
    return Search(Phase::Recent).has_value();
}

std::string GetTimeLeftStringFromActiveEvent(bool sayfinished, bool capat1day) {
    return events.TimeLeft(sayfinished, capat1day);
}

std::string GetTimeLeftStringFromEventSoon() {
    return events.TimeToStart();
}

// This is a layout only while the event found last is a jigsaw. For a climber the same field holds
// the first clue.
int getJigsawDataSet() {
    return eventState.activeeventspecificdata1;
}

const std::string& getJigsawImageString() {
    return events.activeeventspecificdatastring1;
}

const std::string& getJigsawMessageString() {
    return events.activeeventspecificdatastring2;
}

}  // namespace Events
