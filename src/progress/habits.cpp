/*
 * Keeps a sliding history of completed packs in one flat array, ten slots to a day. Completions
 * fill today's slots, and a new date moves all days one place back. At startup that move must come
 * before the history is read, or yesterday's packs would pass for today's.
 */
#include "progress/habits.h"

#include <algorithm>
#include <span>

#include "progress/listener.h"
#include "progress/saving.h"
#include "progress/time_values.h"

namespace PlayerProgress {

namespace {

// Today (0) is slots 60 to 69, six days ago slots 0 to 9.
std::span<Packs> HabitsOf(int daysAgo) {
    return std::span(playerhabits).subspan((HabitDays - 1 - daysAgo) * HabitsPerDay, HabitsPerDay);
}

}  // namespace

void RegisterAPuzzleCompletedTodayInPlayerHabits(Packs pack) {
    const std::span<Packs> today = HabitsOf(0);
    // A full day gives up its last slot.
    *std::find(today.begin(), today.end() - 1, Packs::NONE) = pack;
    SetNeedToSave(SAVESETTINGS);
}

void ShiftPlayerHabitsOverADay(int today) {
    StoreSetting(LastDatePlayerHabitsShuffled, today);
    // Moves by one day however many dates have passed.
    std::shift_left(playerhabits.begin(), playerhabits.end(), HabitsPerDay);
    std::ranges::fill(HabitsOf(0), Packs::NONE);
}

void SetXscrollOnFreshBootup() {
    const int today = TodaysPlayDate();
    if (today != LastDatePlayerHabitsShuffled) ShiftPlayerHabitsOverADay(today);
    const bool playedToday = HabitsOf(0).front() != Packs::NONE;
    Listener().ScrollStripTo(playedToday ? std::nullopt : std::optional(HabitsOf(1).front()));
}

Packs FindMostPopularPuzzleType(int place) {
    std::array<int, ToInt(Packs::LASTOFTHEPACKS)> totals{};
    // The weights run 1000, 500, 250, 125, 62, 31.
    for (int daysAgo = 1, weight = 1000; daysAgo < HabitDays; ++daysAgo, weight /= 2) {
        for (const Packs pack : HabitsOf(daysAgo)) {
            if (pack > Packs::NONE && pack < Packs::LASTOFTHEPACKS) totals[ToInt(pack)] += weight;
        }
    }
    Packs taken = Packs::NONE;
    for (int rank = 0; rank < place; ++rank) {
        // On a tie the lowest pack id wins.
        const auto best = std::ranges::max_element(totals);
        taken = ToPack(best - totals.begin());
        *best = 0;
    }
    return taken;
}

bool CheckIfPlayedToday(Packs pack) {
    return std::ranges::count(HabitsOf(0), pack) > 0;
}

}  // namespace PlayerProgress
