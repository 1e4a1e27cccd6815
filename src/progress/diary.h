// The medal diary: how many puzzles were completed on each calendar day from 1 January 2023, and the
// monthly prizes. Days outside the diary read 0 and cannot be set.
#pragma once

#include <array>

#include "engine/date_time.h"

namespace PlayerProgress {

inline constexpr int MAXDIARYDAYS = 3660;
inline constexpr int MaxDiaryStatus = 9;
// The target of a month that has no prize left to win.
inline constexpr int NoMedalTarget = 10000;

inline std::array<int, MAXDIARYDAYS> DiaryDailyStatus{};
// The prize level reached in each month from January 2023.
inline std::array<int, 120> DiaryMonthlyPrizesAwarded{};
inline int RainbowMedalsOwned = 0;

int GetDiaryDailyStatus(const engine::DateTime& date);
// Clamps to 0-9; a higher value raises playState.awardrainbow.
void SetDiaryDailyStatus(const engine::DateTime& date, int val);
// Stores the value as it is, with no medal animation and no analytics.
void ForceDiaryDailyStatus(const engine::DateTime& date, int val);
void SetRainbowMedalsOwned(int num);

// -1 outside the diary's years.
int GetStatusOfThisMonthsDiaryPrizesAwarded();
void SetStatusOfThisMonthsDiaryPrizesAwarded(int val);
int GetMedalTargetForThisMonth();

}  // namespace PlayerProgress
