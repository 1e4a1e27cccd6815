// The packs in which the player completed puzzles on the last seven play days.
#pragma once

#include <array>

#include "data/packs.h"

namespace PlayerProgress {

inline constexpr int HabitDays = 7;
inline constexpr int HabitsPerDay = 10;

// The oldest day first, today last. NONE is an empty slot.
inline std::array<Packs, HabitDays * HabitsPerDay> playerhabits{};
inline int LastDatePlayerHabitsShuffled = 0;

void RegisterAPuzzleCompletedTodayInPlayerHabits(Packs pack);
void ShiftPlayerHabitsOverADay(int today);
// Moves the history on if the day has changed, then scrolls the strip to what was played last.
void SetXscrollOnFreshBootup();
// The place-th favourite (from 1) of the six days before today, recent days counting most; NONE past the
// last.
Packs FindMostPopularPuzzleType(int place);
bool CheckIfPlayedToday(Packs pack);

}  // namespace PlayerProgress
