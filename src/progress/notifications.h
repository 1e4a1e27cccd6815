// The reminders that bring the player back.
#pragma once

#include <string>

#include "progress/saving.h"

namespace PlayerProgress {

inline int AskedAboutNotifications = 0;
inline int shownFOTDnotificationtoday = 0;
// The time stamp at which the fact-of-the-day reminder is due. Set it to -1 with each new fact.
inline int timeofFOTDnotice = -1;

// Schedules the standard set. It cancels nothing: callers cancel everything first.
void SetupStandardLocalNotifications();
void FireAndLogLocalNotifications(int seconds, const std::string& text);

inline void SetshownFOTDnotificationtoday(int num) {
    StoreSetting(shownFOTDnotificationtoday, num);
}
inline void SetAskedAboutNotifications() {
    StoreSetting(AskedAboutNotifications, 1);
}

}  // namespace PlayerProgress
