// The one funnel for the game's analytics events. It takes each event's parameters from the player's state
// at the moment of the call.
#pragma once

#include <string>

#include "data/packs.h"

namespace Example {

enum class flurryEvent {
#define EVENT(code, name) name = code,
#include "game/analytics_event_codes.inc"
#undef EVENT
};

// An unassigned code sends nothing.
void setUpFlurryAnalyticsEvent(flurryEvent event);

// The event for completing a section of a pack, of the daily themed crossword or of the old daily diamond;
// unassigned for other modes.
flurryEvent SectionCompleteEventOf(Packs pack);

std::string GetAnalyticsPackTypeString();

// Each gives the lower bound of the band that the value lies in.
int converttobands1(int value);
int converttobands2(int value);
int converttobands3(int value);
int converttobands4(int value);

}  // namespace Example
