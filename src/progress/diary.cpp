/*
 * Keeps the medal diary by turning dates into table indexes, days counted from the first diary day
 * and months from the first January. The day and month setters ignore an index outside their table
 * and otherwise flag the diary entries for saving. The month's prize level in turn decides its
 * medal target.
 */
#include "progress/diary.h"

#include <algorithm>

#include "data/play_state.h"
#include "engine/clock.h"
#include "progress/pack_record.h"
#include "progress/saving.h"
#include "progress/services.h"

namespace PlayerProgress {

namespace {

constexpr int firstDiaryYear = 2023;
constexpr int firstDiarySerialDay = 44927;
constexpr int prizeLevels = 3;

// 1 January 2023 gives 0 and 1 February 2023 gives 31. Earlier days come out negative, so the
// index needs a range check before use.
int DayIndex(const engine::DateTime& date) {
    return date.serialDay() - firstDiarySerialDay;
}

int ThisMonthsIndex() {
    const engine::DateTime now = engine::Now();
    return (now.year() - firstDiaryYear) * 12 + now.month() - 1;
}

}  // namespace

int GetDiaryDailyStatus(const engine::DateTime& date) {
    return EntryOf(DiaryDailyStatus, DayIndex(date));
}

void SetDiaryDailyStatus(const engine::DateTime& date, int val) {
    if (!InTable(DiaryDailyStatus, DayIndex(date))) return;
    playState.suppressmedalanimation = false;
    // Tests the value before it is clamped: 9 and 10 both store 9, but only 10 raises the rainbow.
    playState.awardrainbow = val > MaxDiaryStatus;
    ForceDiaryDailyStatus(date, std::clamp(val, 0, MaxDiaryStatus));
    Services().setUpFlurryAnalyticsEvent(ProgressEvent::FE_DAILY_MEDAL_STATUS);
}

void ForceDiaryDailyStatus(const engine::DateTime& date, int val) {
    const int day = DayIndex(date);
    if (!InTable(DiaryDailyStatus, day)) return;
    DiaryDailyStatus[day] = val;
    SetNeedToSave(SAVE_DIARYENTRIES);
}

void SetRainbowMedalsOwned(int num) {
    StoreSetting(RainbowMedalsOwned, std::max(num, 0));
}

int GetStatusOfThisMonthsDiaryPrizesAwarded() {
    const int month = ThisMonthsIndex();
    return InTable(DiaryMonthlyPrizesAwarded, month) ? DiaryMonthlyPrizesAwarded[month] : -1;
}

void SetStatusOfThisMonthsDiaryPrizesAwarded(int val) {
    const int month = ThisMonthsIndex();
    if (!InTable(DiaryMonthlyPrizesAwarded, month)) return;
    DiaryMonthlyPrizesAwarded[month] = val;
    SetNeedToSave(SAVE_DIARYENTRIES);
}

int GetMedalTargetForThisMonth() {
    const int level = GetStatusOfThisMonthsDiaryPrizesAwarded();
    if (level < 0 || level >= prizeLevels) return NoMedalTarget;
    const engine::DateTime now = engine::Now();
    // Level 1 in a 30-day month asks for (1 + 1) * 30 = 60 medals.
    return (level + 1) * engine::DaysInMonth(now.year(), now.month());
}

}  // namespace PlayerProgress
