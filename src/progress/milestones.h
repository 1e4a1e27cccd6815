// Reports the count of completed puzzles, and its milestones, to attribution and analytics.
#pragma once

#include <string>

#include "progress/services.h"

namespace PlayerProgress {

inline bool allowafevents = false;
// The count last reported in this run.
inline int lastcompleted = -1;

void TrackRichEvent(const std::string& eventName, const RichEventParameters& parameters = {});
// Sends nothing while events are off or the count is unchanged.
void FireNumCompletedEvents();

inline void SwitchOffAFEvents() {
    allowafevents = false;
}
inline void SwitchOnAFEvents() {
    allowafevents = true;
}

}  // namespace PlayerProgress
