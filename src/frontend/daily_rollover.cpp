#include "data/packs.h"
#include "data/text_data_creator.h"
#include "frontend/front_end.h"
#include "game/local_notifications.h"
#include "progress/daily_modes.h"
#include "progress/notifications.h"
#include "progress/pack_completion.h"
#include "progress/saving.h"
#include "progress/time_values.h"

namespace FrontEnd {
namespace {

using namespace PlayerProgress;

constexpr int kFactWaitSeconds = 1800;

// A date far ahead is taken for one from before the year turned. Any other date ahead of today was stored
// under a clock set forward: it is brought back to today, which has then been played.
int DaysSince(int& playDate) {
    const int today = TodaysPlayDate();
    const int days = today - playDate;
    if (days < -300) return days + 365;
    if (days >= 0) return days;
    StoreSetting(playDate, today);
    return 0;
}

// Moves on by one puzzle on a new day, and back to the first past the end of the list, before anything can
// read the puzzle. Answers whether there is a new puzzle.
bool MoveOn(int& number, int count, bool newDay) {
    if (newDay) ++number;
    if (number < count) return newDay;
    number = 0;
    return newDay || count > 0;
}

bool AreAllDailyDiamondsBeaten() {
    for (Packs pack = Packs::DAILYDIAMOND1; pack <= Packs::DAILYDIAMOND12; ++pack) {
        if (!IsPackBeaten(pack)) return false;
    }
    return true;
}

}  // namespace

void SeeIfANewDailyDiamond() {
    const int days = DaysSince(LastDailyDiamondPlayDate);
    if (!MoveOn(DailyDiamondPuzzleNumber, TextDataCreator::comp().NumberOfDailyDiamondPuzzles, days > 0))
        return;
    if (days > 0) {
        if (!AreAllDailyDiamondsBeaten()) SetFreeNEWDailyDiamondAvailable(1);
        if (days > 1) DDcurrentstreak = 0;
        zeroDailyDiamondProgress();
    }
    SetLastDailyDiamondPlayDate(TodaysPlayDate());
}

void SeeIfANewFactOfTheDay() {
    frontEnd.FOTDButtonPressedFlag = false;
    const int days = DaysSince(LastFactOfTheDayPlayDate);
    if (!MoveOn(FactOfTheDayPuzzleNumber, TextDataCreator::comp().NumberOfFactOfTheDayPuzzles, days > 0))
        return;
    zeroFactOfTheDayProgress();
    SetLastFactOfTheDayPlayDate(TodaysPlayDate());
    if (days <= 0) return;

    FactOfTheDayTimeStamp = GetTimeStamp();
    timeofFOTDnotice = -1;
    if (days > 1) FOTDcurrentstreak = 0;
    SetshownFOTDnotificationtoday(0);
    LocalNotifications::CancelAll();
    SetupStandardLocalNotifications();
}

void SeeIfANewMissingLetters() {
    const int count = TextDataCreator::comp().NumberOfMissingLettersPuzzles;
    if (count == 0) return;
    if (MissingLettersPuzzleNumber < 0) {
        MissingLettersPuzzleNumber = 0;
        zeroMissingLettersProgress();
    }
    const bool newDay = DaysSince(LastMissingLettersPlayDate) > 0;
    if (!MoveOn(MissingLettersPuzzleNumber, count, newDay)) return;
    if (newDay) MissingLettersTimeStamp = GetTimeStamp();
    zeroMissingLettersProgress();
    SetLastMissingLettersPlayDate(TodaysPlayDate());
}

int SecondsUntilFactOfTheDay() {
    const int remaining = FactOfTheDayTimeStamp + kFactWaitSeconds - GetTimeStamp();
    // Time stamps restart each year, so one from the future is really from last year.
    return remaining > kFactWaitSeconds ? 0 : std::max(0, remaining);
}

}  // namespace FrontEnd
