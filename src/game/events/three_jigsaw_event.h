// The calendar of events in which three jigsaws are completed in a row. It works as that of the timed events
// does, with its own progress. The active fields describe the jigsaw that the board is on.
#pragma once

#include <string>
#include <string_view>

#include "game/events/schedule.h"

namespace ThreeJigsawEvent {

inline constexpr int MAXEVENTS = 50;
inline constexpr int kJigsawsPerEvent = 3;
inline constexpr int MAXDATA = MAXEVENTS * kJigsawsPerEvent;

enum class ThreeJigsawEventType { NONE, JIGSAW };

struct State : Events::ActiveEvent {
    // A message key, as is the jigsaw's message.
    std::string activeeventname;
    ThreeJigsawEventType activeeventype = ThreeJigsawEventType::NONE;
    int activeeventjigsawlayouttype = -1;
    std::string activeeventjigsawjpg;
    std::string activeeventjigsawmessage;
};

void setupThreeJigsawEvents();
void ReadCalendar(std::string_view text);
// For a downloaded calendar: its first number that is no whole number within its range.
std::optional<std::string> FirstProblem(std::string_view text);

bool IsThereAnActiveThreeJigsawEvent();
bool IsThereAnEventSoon();
bool IsThereARecentlyExpiredEvent();

// An event is running, and every piece of its current jigsaw has been earned.
bool DoesPlayerHaveAllTheJigsawPieces();
// Takes the current jigsaw's data anew, from the event last seen running.
void setthreejigsawactivevariables();
// The table's reward for that event's current jigsaw.
int GetEventRewardAmount(int event);

std::string GetActiveEventName();
std::string GetTimeLeftStringFromActiveEvent(bool sayfinished, bool capat1day);
std::string GetTimeLeftStringFromEventSoon();

int getJigsawDataSet();
const std::string& getJigsawImageString();
const std::string& getJigsawMessageString();

}  // namespace ThreeJigsawEvent

inline ThreeJigsawEvent::State threeJigsawEvent;
