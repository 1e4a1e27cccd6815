// The calendar of timed events, each a crossword climber or a single jigsaw. A search that succeeds makes its
// event the active one; a search that fails changes nothing. The active event's first two numbers and all
// rewards are in eventState.
#pragma once

#include <string>
#include <string_view>

#include "data/event_state.h"
#include "game/events/schedule.h"

namespace Events {

inline constexpr int MAXEVENTS = 500;

enum class EventType { NONE, CROSSWORDCLIMBER, JIGSAW, WORDMINER, WORDLADDER };

struct State : ActiveEvent {
    EventType activeeventype = EventType::NONE;
    // A jigsaw's picture, and the key of its closing message.
    std::string activeeventspecificdatastring1;
    std::string activeeventspecificdatastring2;
};

// The puzzles must have been loaded.
void setupEvents();
void ReadCalendar(std::string_view text);
// For a downloaded calendar: its first number that is no whole number within its range.
std::optional<std::string> FirstProblem(std::string_view text);

// Starts the player afresh when the event is another than last time.
bool IsThereAnActiveEvent();
// Resets the player's event progress whenever it finds one.
bool IsThereAnEventSoon();
// A running event passes too.
bool IsThereARecentlyExpiredEvent();

std::string GetTimeLeftStringFromActiveEvent(bool sayfinished, bool capat1day);
std::string GetTimeLeftStringFromEventSoon();

int getJigsawDataSet();
const std::string& getJigsawImageString();
const std::string& getJigsawMessageString();

}  // namespace Events

inline Events::State events;
