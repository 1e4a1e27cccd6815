/*
 * Schedules reminders as delays in seconds from now. One entry point runs the groups in turn: the
 * streak, a fixed table for the coming week, the end of a sale or special offer, the fact of the
 * day and the themed crosswords. Apart from the weekly table, each group looks at the player's
 * progress or the date to decide what to send. All requests end in the same call to the services.
 */
#include "progress/notifications.h"

#include <fmt/core.h>
#include <algorithm>

#include "data/text_data_creator.h"
#include "data/text_handler.h"
#include "engine/clock.h"
#include "progress/daily_modes.h"
#include "progress/exchange.h"
#include "progress/offers.h"
#include "progress/services.h"
#include "progress/streak.h"
#include "progress/time_values.h"

namespace PlayerProgress {

namespace {

struct Reminder {
    int daysAhead = 0;
    int hour = 0;
    const char* key = "";
};

constexpr Reminder weekOfReminders[] = {
    {1, 9, "localnotificationnagMess"},          {2, 8, "localnotificationnaglongtimeMess"},
    {3, 8, "localnotificationnagstreak3Mess"},   {4, 8, "localnotificationnaglongtime2Mess"},
    {5, 8, "localnotificationnaglongtimeMess"},  {6, 8, "localnotificationnagstreak3Mess"},
    {7, 8, "localnotificationnaglongtime2Mess"},
};

constexpr int Minutes(int minutes) {
    return minutes * SecondsPerMinute;
}

// Seconds from the start of this minute to a clock time on a later day.
int DelayUntil(int daysAhead, int hour, int minute = 0) {
    // Drops the seconds of the current minute. At 20:15 a reminder for 07:55 tomorrow gets 86400 +
    // 28500 - 72900 = 42000 seconds.
    const int thisMinute = Minutes(SecondOfToday() / SecondsPerMinute);
    return daysAhead * SecondsPerDay + hour * SecondsPerHour + Minutes(minute) - thisMinute;
}

void Schedule(int seconds, const char* key) {
    FireAndLogLocalNotifications(seconds, TextHandler::GetString(key));
}

void ScheduleStreak() {
    if (HasPlayerCompletedAPuzzleToday()) {
        Schedule(DelayUntil(1, 7, 55), "localnotificationnagstreakMess");
        return;
    }
    const char* key =
        currentstreak != 0 ? "localnotificationnagstreak2Mess" : "localnotificationnagstreak3Mess";
    Schedule(Minutes(43), key);
    const int thisEvening = DelayUntil(0, 19);
    // From 18:00 on the delay is an hour or less, and past 19:00 it is negative, so the evening
    // reminder is left out.
    if (thisEvening > SecondsPerHour) Schedule(thisEvening, key);
}

void ScheduleRunOut(int seconds) {
    if (seconds > 0) Schedule(seconds, "localnotificationrunoutMess");
}

void ScheduleEndOfSaleAndOffer() {
    // The division by 10000 leaves the year, and the remainders by 100 leave the month and day of
    // the yyyymmdd number. The warning is due at 23:00, an hour before the last day ends.
    const auto lastHour =
        engine::DateTime::Make(SaleEndDate / 10000, SaleEndDate / 100 % 100, SaleEndDate % 100, 23);
    if ((CoinsOnSale || TokensOnSale) && lastHour) {
        const int days = lastHour->serialDay() - ConvertDateToOADigit();
        // A sale that is decades from its end needs no warning, and its delay would not fit.
        if (days < 20 * 365) ScheduleRunOut(days * SecondsPerDay + lastHour->secondOfDay() - SecondOfToday());
    }
    if (Exchange::AreCoinsOnSpecialOffer() || Exchange::AreTokensOnSpecialOffer()) {
        // Warns an hour before the end. With an hour or less left the delay is not positive, and
        // nothing is scheduled.
        ScheduleRunOut(SpecialOfferSecondsLeft() - SecondsPerHour);
    }
}

void ScheduleFactOfTheDay() {
    const int now = GetTimeStamp();
    // A due time still ahead does not count as shown: callers have cancelled that reminder, so it
    // has to be scheduled again.
    const bool alreadyShown = timeofFOTDnotice != -1 && now >= timeofFOTDnotice;
    if (alreadyShown || FOTDPuzzleStatus == StatusComplete) return;

    constexpr int shortestDelay = 30;
    // The reminder is due half an hour after the fact's time stamp, so a stamp ten minutes old
    // gives 1200 seconds. Once fewer than 30 seconds remain, or the moment has passed, it is put
    // 20 minutes from now.
    int delay = FactOfTheDayTimeStamp + Minutes(30) - now;
    // The stamp restarts each year: a wait longer than the half hour is one that began last year.
    if (delay < shortestDelay || delay > Minutes(30)) delay = Minutes(20);
    timeofFOTDnotice = now + delay;
    FireAndLogLocalNotifications(delay, TextHandler::GetString("localnotificationFOTDMess") + "  " +
                                            TextDataCreator::getFOTDQuestion());
    SetshownFOTDnotificationtoday(shownFOTDnotificationtoday + 1);
}

// Tomorrow's number can lie beyond the last puzzle in the data, and then there is no title to
// announce.
void AnnounceThemedCrossword(int puzzle, int seconds) {
    const int announceable =
        std::min(TextDataCreator::comp().NumberOfDTCPuzzles, TextDataCreator::maxDTCPuzzles - 1);
    if (puzzle >= announceable) return;
    FireAndLogLocalNotifications(seconds,
                                 fmt::format("{}'{}'", TextHandler::GetString("localnotificationDTCMess"),
                                             TextDataCreator::GetDTCTitleString(puzzle)));
}

void ScheduleThemedCrosswords() {
    if (!IsADTCAvailableToday()) return;
    // Puzzles count from 0: when 12 have come out, today's is number 11 and tomorrow's is 12.
    const int todays = TextDataCreator::HowManyDTCPuzzlesUptoAndIncludingThisDate() - 1;
    if (DTCPuzzleStatus[todays] != StatusComplete) AnnounceThemedCrossword(todays, Minutes(27));
    AnnounceThemedCrossword(todays + 1, DelayUntil(1, 8, 27));
}

}  // namespace

void SetupStandardLocalNotifications() {
    ScheduleStreak();
    for (const Reminder& reminder : weekOfReminders) {
        Schedule(DelayUntil(reminder.daysAhead, reminder.hour), reminder.key);
    }
    ScheduleEndOfSaleAndOffer();
    ScheduleFactOfTheDay();
    ScheduleThemedCrosswords();
}

void FireAndLogLocalNotifications(int seconds, const std::string& text) {
    Services().CreateNotification(seconds, text);
}

}  // namespace PlayerProgress
