/*
 * Reports the number of completed puzzles when it changes, with a second event at a milestone: 20
 * sends Puzzles_completed and then af_completed20puzzles.
 */
#include "progress/milestones.h"

#include <fmt/core.h>
#include <algorithm>

#include "progress/puzzle_status.h"

namespace PlayerProgress {

namespace {

// Must stay in ascending order, because the binary search below relies on it.
constexpr int milestones[] = {3, 5, 10, 20, 50, 75, 100, 125, 150, 200, 300, 500};

}  // namespace

void TrackRichEvent(const std::string& eventName, const RichEventParameters& parameters) {
    Services().TrackRichEvent(eventName, parameters);
}

void FireNumCompletedEvents() {
    // Returning before the count is stored lets progress made while events are off be reported
    // later.
    if (!allowafevents) return;
    const int completed = GetNumberOfSectionsCompleted();
    if (completed == lastcompleted) return;
    lastcompleted = completed;

    TrackRichEvent("Puzzles_completed", {{"Completed", std::to_string(completed)}});
    if (std::ranges::binary_search(milestones, completed)) {
        TrackRichEvent(fmt::format("af_completed{}puzzles", completed));
    }
}

}  // namespace PlayerProgress
