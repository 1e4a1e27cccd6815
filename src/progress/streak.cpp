#include "progress/streak.h"

#include <algorithm>

#include "progress/listener.h"
#include "progress/time_values.h"

namespace PlayerProgress {

bool HasPlayerCompletedAPuzzleToday() {
    return ConvertDateToOADigit() == LastPuzzleCompleteDate;
}

bool WasLastDayPlayerCompletedAPuzzleYesterday() {
    return ConvertDateToOADigit() == LastPuzzleCompleteDate + 1;
}

void AdvanceStreak() {
    SetLastPuzzleCompleteDate(ConvertDateToOADigit());
    ++currentstreak;
    longeststreak = std::max(longeststreak, currentstreak);
    NeedToShowStreak = true;
}

void AdvanceStreakIfNecessary() {
    if (!HasPlayerCompletedAPuzzleToday()) AdvanceStreak();
}

// A day ahead of today was stored under a clock set forward: it is brought back to today, so the streak
// stands and today has been played.
void AfterDailyRewardsSortStreak() {
    const int today = ConvertDateToOADigit();
    if (LastPuzzleCompleteDate > today) SetLastPuzzleCompleteDate(today);
    const int daysSince = today - LastPuzzleCompleteDate;
    if (daysSince == 0 || daysSince == 1) return;

    const bool saved = daysSince == 2 && ownastreaksave == 1;
    const int coveredDay = saved ? today - 1 : 0;
    ownastreaksave = 0;
    SetLastPuzzleCompleteDate(coveredDay);
    SetLastDayStreakSaveUsed(coveredDay);
    if (saved) return;

    longeststreak = std::max(longeststreak, currentstreak);
    currentstreak = 0;
    Listener().TurnOnPromoStreakOnFrontEnd();
}

void SetTodaysDayNum(int num) {
    StoreSetting(TodaysDayNum, std::clamp(num, 0, LastRewardDay));
}

}  // namespace PlayerProgress
