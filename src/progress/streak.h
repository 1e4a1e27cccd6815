// The run of days with a completed puzzle, and the chain of daily rewards.
#pragma once

#include "progress/saving.h"

namespace PlayerProgress {

// Day numbers of ConvertDateToOADigit; 0 for never.
inline int LastPuzzleCompleteDate = 0;
inline int LastDayStreakSaveUsed = 0;
inline int currentstreak = 0;
inline int longeststreak = 0;
// 1 while the player holds a save, which covers one missed day.
inline int ownastreaksave = 0;
inline bool NeedToShowStreak = false;

// The day of the reward chain, from 0 to the last.
inline constexpr int LastRewardDay = 5;
inline int TodaysDayNum = 0;
// In the form of TodaysPlayDate.
inline int LastPlayDate = 0;
inline int DateFirstPlayed = 0;

bool HasPlayerCompletedAPuzzleToday();
bool WasLastDayPlayerCompletedAPuzzleYesterday();
void AdvanceStreak();
// Advances at most once a day.
void AdvanceStreakIfNecessary();
// After days away: spends the streak save or ends the streak.
void AfterDailyRewardsSortStreak();
void SetTodaysDayNum(int num);

inline void SetLastPuzzleCompleteDate(int day) {
    StoreSetting(LastPuzzleCompleteDate, day);
}
inline void SetLastDayStreakSaveUsed(int day) {
    StoreSetting(LastDayStreakSaveUsed, day);
}
inline void GiveAStreakSave() {
    StoreSetting(ownastreaksave, 1);
}
inline void SetLastPlayDate(int date) {
    StoreSetting(LastPlayDate, date);
}

}  // namespace PlayerProgress
