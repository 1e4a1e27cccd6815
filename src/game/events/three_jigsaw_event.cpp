/*
 * Reads events whose jigsaws stand on separate "Puzzle" lines, three in a row for each event, and
 * puts the jigsaw that the player is on into `threeJigsawEvent`. Finding an event and counting
 * down its time are left to the shared schedule code. jigsaw.whichthreejigsawactive chooses among
 * the three, so the active fields must be copied anew after it changes, by a search or by
 * setthreejigsawactivevariables. The player's progress is tied to the number of the event last
 * seen running.
 */
#include "game/events/three_jigsaw_event.h"

#include <array>

#include "data/data.h"
#include "data/text_handler.h"
#include "engine/log.h"
#include "game/jigsaw/jigsaw.h"
#include "progress/event_progress.h"

namespace ThreeJigsawEvent {
namespace {

using Events::Cells;
using Events::Phase;

constexpr std::size_t kNameCell = 13;
enum PuzzleCell : std::size_t { kKind = 1, kLayout, kPicture, kMessage, kReward, kPuzzleCellCount };

constexpr std::string_view kPuzzleKeyword = "Puzzle";
constexpr NumberCell kNumbers[] = {
    {kPuzzleKeyword, kLayout, Ranges::whole},
    {kPuzzleKeyword, kReward, Ranges::amount},
};

// A layout out of range cannot be shown, and a reward out of range pays nothing.
int PuzzleNumber(const Cells& cells, std::size_t cell, int unusable) {
    return Events::Number(kNumbers, kPuzzleKeyword, cells, cell).value_or(unusable);
}

// The defaults describe a place without a jigsaw: it has no layout and pays nothing.
struct Puzzle {
    ThreeJigsawEventType threejigsaweventtype = ThreeJigsawEventType::NONE;
    int jigsawlayouttype = -1;
    std::string jigsawjpg;
    std::string jigsawmessage;
    int reward = 0;
};

struct Entry {
    std::string eventname;
    std::array<Puzzle, kJigsawsPerEvent> puzzles;
};

// The two lists are filled together, and an event's number is its index in both.
Events::Schedule schedule;
std::vector<Entry> entries;

// No result makes the whole event unplayable, as with a short line or a jigsaw that cannot be
// shown. A kind other than "Jigsaw" gives an empty Puzzle instead, and the event is kept.
std::optional<Puzzle> ReadPuzzle(const Cells& cells) {
    if (cells.size() < kPuzzleCellCount) return std::nullopt;
    if (cells[kKind] != "Jigsaw") return Puzzle{};
    const int layout = PuzzleNumber(cells, kLayout, -1);
    if (!Jigsaw::CanShow(layout, cells[kPicture])) return std::nullopt;
    return Puzzle{ThreeJigsawEventType::JIGSAW, layout, std::string(cells[kPicture]),
                  std::string(cells[kMessage]), PuzzleNumber(cells, kReward, 0)};
}

std::optional<Entry> ReadEntry(const Cells& cells, const std::vector<Cells>& puzzleLines, std::size_t event) {
    const std::size_t firstLine = event * kJigsawsPerEvent;
    if (cells.size() <= kNameCell || puzzleLines.size() < firstLine + kJigsawsPerEvent) return std::nullopt;
    Entry entry{std::string(cells[kNameCell]), {}};
    for (int index = 0; index < kJigsawsPerEvent; ++index) {
        const std::optional<Puzzle> puzzle = ReadPuzzle(puzzleLines[firstLine + index]);
        if (!puzzle) return std::nullopt;
        entry.puzzles[index] = *puzzle;
    }
    return entry;
}

// The number may be a stored one that the present calendar no longer has or cannot play, hence the
// checks. The active jigsaw's index must be 0 to 2. The pointer lasts until ReadCalendar clears
// the entries.
const Puzzle* CurrentPuzzleOf(int event) {
    if (event < 0 || event >= std::ssize(entries) || !schedule[event]) return nullptr;
    return &entries[event].puzzles[jigsaw.whichthreejigsawactive];
}

// Without a puzzle for that number the active fields keep their former values.
void CopyCurrentPuzzleOf(int event) {
    const Puzzle* puzzle = CurrentPuzzleOf(event);
    if (!puzzle) return;
    threeJigsawEvent.activeeventype = puzzle->threejigsaweventtype;
    threeJigsawEvent.activeeventjigsawlayouttype = puzzle->jigsawlayouttype;
    threeJigsawEvent.activeeventjigsawjpg = puzzle->jigsawjpg;
    threeJigsawEvent.activeeventjigsawmessage = puzzle->jigsawmessage;
}

// The contents follow the jigsaw index as it stands at the time of the search.
std::optional<int> Search(Phase phase) {
    const std::optional<int> found = Events::Find(schedule, phase);
    if (!found) return found;
    threeJigsawEvent.Activate(*schedule[*found], phase);
    threeJigsawEvent.activeeventname = entries[*found].eventname;
    CopyCurrentPuzzleOf(*found);
    return found;
}

}  // namespace

void setupThreeJigsawEvents() {
    ReadCalendar(Data::GetRequiredText("ZEVK_ThreeJigsawEvents"));
}

std::optional<std::string> FirstProblem(std::string_view text) {
    return Events::FirstProblem(text, kNumbers);
}

void ReadCalendar(std::string_view text) {
    schedule.clear();
    entries.clear();
    // The limit of 150 lines is three for each of the 50 events that can be read.
    const std::vector<Cells> puzzleLines = Events::ReadLines(text, kPuzzleKeyword, MAXDATA);
    for (const Cells& cells : Events::ReadLines(text, Events::kEventKeyword, MAXEVENTS)) {
        if (Events::EndsSchedule(cells)) break;
        // The size before the push is the number of the event being read. A refused event is
        // pushed too and so still uses up its three puzzle lines; otherwise every later event
        // would get the wrong jigsaws.
        const std::optional<Entry> entry = ReadEntry(cells, puzzleLines, entries.size());
        entries.push_back(entry.value_or(Entry{}));
        schedule.push_back(entry ? Events::ReadPeriod(cells) : std::nullopt);
        if (!schedule.back()) engine::LogWarning("Jigsaw event {} cannot be played", schedule.size() - 1);
    }
}

bool IsThereAnActiveThreeJigsawEvent() {
    const std::optional<int> found = Search(Phase::Running);
    if (!found) return false;
    // The place in the calendar is the event's only identity here, so reordering the lines would
    // reset a player or carry progress over to another event.
    if (PlayerProgress::LatestThreeJigsawEventNum != *found) {
        PlayerProgress::resetallthreejigsaweventvariables();
        PlayerProgress::SetLatestThreeJigsawEventNum(*found);
    }
    return true;
}

bool IsThereAnEventSoon() {
    if (!Search(Phase::Coming)) return false;
    PlayerProgress::resetallthreejigsaweventvariables();
    return true;
}

bool IsThereARecentlyExpiredEvent() {
    return Search(Phase::Recent).has_value();
}

// The event is checked first because that may reset the progress of an earlier event, whose pieces
// must not count for this one.
bool DoesPlayerHaveAllTheJigsawPieces() {
    return IsThereAnActiveThreeJigsawEvent() && Jigsaw::GotAllPieces();
}

void setthreejigsawactivevariables() {
    CopyCurrentPuzzleOf(PlayerProgress::LatestThreeJigsawEventNum);
}

// Works from the number alone, whether or not the event is running, and gives 0 when the calendar
// has no playable event there.
int GetEventRewardAmount(int event) {
    const Puzzle* puzzle = CurrentPuzzleOf(event);
    return puzzle ? puzzle->reward : 0;
}

// Without a name there is no key to look up, so the empty text is returned as it is.
std::string GetActiveEventName() {
    const std::string& key = threeJigsawEvent.activeeventname;
    return key.empty() ? key : TextHandler::GetString(key);
}

std::string GetTimeLeftStringFromActiveEvent(bool sayfinished, bool capat1day) {
    return threeJigsawEvent.TimeLeft(sayfinished, capat1day);
}

std::string GetTimeLeftStringFromEventSoon() {
    return threeJigsawEvent.TimeToStart();
}

int getJigsawDataSet() {
    return threeJigsawEvent.activeeventjigsawlayouttype;
}

const std::string& getJigsawImageString() {
    return threeJigsawEvent.activeeventjigsawjpg;
}

const std::string& getJigsawMessageString() {
    return threeJigsawEvent.activeeventjigsawmessage;
}

}  // namespace ThreeJigsawEvent
