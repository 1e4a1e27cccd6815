// Everything that follows the clock: tokens, the streak, the diary, reminders and the featured family.
#include "data/packs.h"
#include "engine/date_time.h"
#include "progress/currency.h"
#include "progress/daily_modes.h"
#include "progress/diary.h"
#include "progress/family_names.h"
#include "progress/habits.h"
#include "progress/hints.h"
#include "progress/notifications.h"
#include "progress/offers.h"
#include "progress/progress_test.h"
#include "progress/puzzle_of_the_hour.h"
#include "progress/puzzle_status.h"
#include "progress/puzzle_tables.h"
#include "progress/saving.h"
#include "progress/streak.h"
#include "progress/time_values.h"

namespace {

using Calendar = ProgressTest;
using engine::DateTime;

// Each eve has a different turn before the next day: a plain midnight, a month's end, the step to
// 29 February in a leap year, the end of a 365-day year and the end of a 366-day one.
const DateTime eves[] = {{2027, 3, 15}, {2027, 4, 30}, {2028, 2, 28}, {2027, 12, 31}, {2028, 12, 31}};

// The parts are added up as seconds from midnight, so values beyond the clock face carry over:
// hour 24 is midnight of the next day, and noon plus 30000 seconds is 20:20.
void SetClockTo(DateTime day, int hour, int minute = 0, int second = 0) {
    engine::SimulateWallClock(day.AddSeconds(hour * 3600 + minute * 60 + second));
}

TEST_F(Calendar, TokensComeBackOneIntervalAtATimeUpToTheCap) {
    FOTDPuzzleStatus = StatusComplete;  // or its reminder would mark the settings
    SetTokens(2);
    EXPECT_EQ(NeedtoSave, SAVE_CURRENCY | SAVE_MAINTIME);
    EXPECT_EQ(heard.balance, "c=100 t=2");
    // The rows count seconds from noon. The third token is there at 1200 and not at 1199, the
    // fourth comes 1500 seconds later at 2700, and by 30000 the count stands at the cap of 5.
    const std::pair<int, int> secondsAndTokens[] = {{1199, 2}, {1200, 3}, {2699, 3}, {2700, 4}, {30000, 5}};
    for (const auto& [seconds, tokens] : secondsAndTokens) {
        SetClockTo({2027, 3, 15}, 12, 0, seconds);
        DecTokenTime();
        EXPECT_EQ(Tokens, tokens) << seconds;
    }
    EXPECT_EQ(NeedtoSave, 0x221);
}

TEST_F(Calendar, TokensRefillAtMidnight) {
    for (const DateTime eve : eves) {
        SetClockTo(eve, 23, 55);
        SetTokens(0);
        // The reload comes one second before midnight, so the refill has to work from what the
        // save holds. All five tokens then arrive together, five minutes after the last was spent:
        // the change of date brings them, not the waiting.
        SetClockTo(eve, 23, 59, 59);
        SaveAndReload();
        DecTokenTime();
        EXPECT_EQ(Tokens, 0);
        SetClockTo(eve, 24);
        DecTokenTime();
        EXPECT_EQ(Tokens, 5);
    }
}

TEST_F(Calendar, AClockPutBackGivesNoTokens) {
    // tokensLater is the count as soon as the clock reads `later`, tokensAnIntervalOn the count
    // after one more TimeToNewToken1. The 25-minute row holds 2 both times, because the wait for a
    // third token is longer than that first interval.
    struct Case {
        std::string_view what;
        DateTime spent, later;
        int tokensLater, tokensAnIntervalOn;
    };
    const Case cases[] = {
        {"an hour back", {2027, 3, 15, 12}, {2027, 3, 15, 11}, 0, 1},
        {"summer time ends", {2027, 10, 31, 1, 59, 30}, {2027, 10, 31, 1}, 0, 1},
        {"back past midnight", {2027, 3, 16, 0, 5}, {2027, 3, 15, 23, 40}, 0, 1},
        {"twenty-five minutes on", {2027, 3, 15, 12}, {2027, 3, 15, 12, 25}, 2, 2},
        {"the next day", {2027, 3, 15, 12}, {2027, 3, 16, 11}, 5, 5},
    };
    for (const Case& each : cases) {
        engine::SimulateWallClock(each.spent);
        SetTokens(0);
        // DecTokenTime runs once at the original time before the clock moves, so in the first
        // three rows its next call sees time run backwards.
        engine::SimulateWallClock(each.spent.AddSeconds(4));
        DecTokenTime();
        engine::SimulateWallClock(each.later);
        DecTokenTime();
        EXPECT_EQ(Tokens, each.tokensLater) << each.what;
        engine::SimulateWallClock(each.later.AddSeconds(TimeToNewToken1));
        DecTokenTime();
        EXPECT_EQ(Tokens, each.tokensAnIntervalOn) << each.what;
    }
}

// The last token spent at noon, the game closed, the clock put back an hour and the game started again: the
// save tells the new launch that the due time counts from today's midnight.
TEST_F(Calendar, AClockPutBackBetweenLaunchesGivesNoTokens) {
    SetClock(2027, 3, 15, 12);
    SetTokens(0);
    SaveProgress();
    TokenTimeDay = 0;  // all that a new process knows before it loads the save
    Restart();
    SetClock(2027, 3, 15, 11);
    LoadProgress();
    DecTokenTime();
    EXPECT_EQ(Tokens, 0);
    // The wait counts from the clock the new launch saw. 601 seconds after 11:00 the first token
    // is there, although the clock is still nearly 50 minutes short of the noon at which the last
    // one was spent.
    SetClock(2027, 3, 15, 11, 10, 1);
    DecTokenTime();
    EXPECT_EQ(Tokens, 1);
    // The next day, the tokens due overnight come as before.
    SaveProgress();
    Restart();
    SetClock(2027, 3, 16, 11);
    LoadProgress();
    DecTokenTime();
    EXPECT_EQ(Tokens, 5);
}

TEST_F(Calendar, TheTokenReminderWaitsForMorning) {
    // The reminder is due in an hour if that falls between 8:15 and 20:15 in these rows. From 6:15
    // it would come at 7:15 and from 20:15 at 21:15, so both move to 9:15 in the morning, 3 and 13
    // hours away.
    const std::pair<int, int> hourAndDelay[] = {{0, 9}, {6, 3}, {7, 1}, {19, 1}, {20, 13}, {23, 10}};
    for (const auto& [hour, delay] : hourAndDelay) {
        SetClock(2027, 3, 15, hour, 15);
        SetTokens(3);
        EXPECT_THAT(heard.notifications.at(0), Pair(delay * 3600, "nagtokens"));
    }
    heard.notifications.clear();
    // Two more tokens make five, the cap, so there is nothing left to wait for and no reminder is
    // set.
    GiveTokens(2);
    EXPECT_THAT(heard.notifications, IsEmpty());
}

TEST_F(Calendar, TheStreakAndTheDiaryTurnOverExactlyAtMidnight) {
    for (const DateTime eve : eves) {
        // Progress starts afresh for each eve, since the eves are not in date order and a streak
        // left from one would carry into the next.
        InitialisePlayerProgress();
        // Four visits on three dates: the day before, the last second of the eve twice, and the
        // first second of the day after. The streak counts dates and reaches 3, while the diary
        // counts visits and gives the eve 2.
        for (const DateTime moment :
             {eve.AddDays(-1), eve.AddSeconds(86399), eve.AddSeconds(86399), eve.AddDays(1)}) {
            engine::SimulateWallClock(moment);
            // The streak is checked for missed days before today is added. The other way round,
            // today's date would already be stored and the gap could not be seen.
            AfterDailyRewardsSortStreak();
            AdvanceStreakIfNecessary();
            SetDiaryDailyStatus(moment, GetDiaryDailyStatus(moment) + 1);
        }
        EXPECT_EQ(currentstreak, 3) << eve.Format("yyyy-MM-dd");
        EXPECT_EQ(GetDiaryDailyStatus(eve), 2);
    }
    EXPECT_EQ(LastPuzzleCompleteDate, 47119) << "1 January 2029";
}

TEST_F(Calendar, AStreakSaveCoversExactlyOneMissedDay) {
    struct Case {
        int daysSince, save, streakAfter, saveAfter;
        // Whether today already counts as played, so that a puzzle completed now leaves the streak as it is.
        bool playedToday = false;
    };
    // A year ahead is a day stored under a clock set forward.
    for (const Case& each :
         {Case{1, 1, 6, 1}, {2, 1, 6, 0}, {2, 0, 0, 0}, {3, 1, 0, 0}, {-365, 1, 6, 1, true}}) {
        // A difference of 1 means the last puzzle was yesterday and nothing was missed; 2 means
        // one missed day, which a save covers; 3 means two, which cost both the streak and the
        // save.
        LastPuzzleCompleteDate = ConvertDateToOADigit() - each.daysSince;
        ownastreaksave = each.save;
        currentstreak = 6;
        AfterDailyRewardsSortStreak();
        EXPECT_EQ(currentstreak, each.streakAfter) << each.daysSince;
        EXPECT_EQ(ownastreaksave, each.saveAfter) << each.daysSince;
        // After a save is spent, yesterday reads as the last day played, so a puzzle completed
        // today carries the streak on.
        EXPECT_EQ(WasLastDayPlayerCompletedAPuzzleYesterday(), each.streakAfter != 0 && !each.playedToday);
        EXPECT_EQ(HasPlayerCompletedAPuzzleToday(), each.playedToday) << each.daysSince;
        EXPECT_EQ(heard.Take().size(), each.streakAfter == 0 ? 1u : 0u);
    }
    EXPECT_EQ(longeststreak, 6);
}

TEST_F(Calendar, DiaryLimits) {
    SetDiaryDailyStatus({2023, 1, 1}, 10);
    // The first day of the diary is slot 0, and a status of 10 is held at 9. The next two dates
    // lie just outside the diary, which ends on 7 January 2033, so they add no second medal.
    EXPECT_EQ(DiaryDailyStatus[0], 9);
    EXPECT_TRUE(playState.awardrainbow);
    SetDiaryDailyStatus({2022, 12, 31}, 1);
    SetDiaryDailyStatus({2033, 1, 8}, 1);
    EXPECT_THAT(heard.Take(), ElementsAre("medal"));

    SetClock(2024, 2, 10);
    // February 2024 has 29 days, and the targets are one, two and three times that. After the
    // third prize the month has no target left.
    for (const int target : {29, 58, 87, NoMedalTarget}) {
        EXPECT_EQ(GetMedalTargetForThisMonth(), target);
        SetStatusOfThisMonthsDiaryPrizesAwarded(GetStatusOfThisMonthsDiaryPrizesAwarded() + 1);
    }
    SetClock(2033, 1, 1);
    EXPECT_EQ(GetMedalTargetForThisMonth(), NoMedalTarget);
}

TEST_F(Calendar, TheStandardReminders) {
    SetClock(2027, 3, 15, 10, 0, 30);
    currentstreak = 4;
    CoinsOnSale = true;
    SaleEndDate = 20270402;
    TokensOnSpecialOffer = 1;
    SetSpecialOfferTimeStamp(7200);
    FactOfTheDayPuzzleNumber = 0;
    FactOfTheDayTimeStamp = GetTimeStamp() - 60;
    SetupStandardLocalNotifications();

    // The delays count from 10:00:30. The sale's "runout" falls at 23:00 on 2 April, an hour
    // before its last day ends, and the offer's comes at 3600, an hour before its 7200 seconds are
    // up.
    const std::vector<std::pair<int, std::string>> expected = {
        {2580, "nagstreak2"},           {32400, "nagstreak2"},   {82800, "nag"},
        {165600, "naglongtime"},        {252000, "nagstreak3"},  {338400, "naglongtime2"},
        {424800, "naglongtime"},        {511200, "nagstreak3"},  {597600, "naglongtime2"},
        {18 * 86400 + 46770, "runout"}, {3600, "runout"},        {1740, "FOTD  Owls hunt at (...)"},
        {1620, "DTC'Theme 14'"},        {80820, "DTC'Theme 15'"}};
    EXPECT_EQ(heard.notifications, expected);
}

TEST_F(Calendar, RemindersSetJustBeforeNewYearAreNotAYearLate) {
    SetClock(2026, 12, 31, 23, 50);
    CoinsOnSpecialOffer = 1;
    SetSpecialOfferTimeStamp(3 * 3600);
    FactOfTheDayPuzzleNumber = 0;
    FactOfTheDayTimeStamp = GetTimeStamp() - 60;
    // The offer set at 23:50 for three hours has 2 hours 45 minutes left at 0:05 in the new year,
    // and its reminder comes an hour before the end.
    SetClock(2027, 1, 1, 0, 5);
    SetupStandardLocalNotifications();

    std::vector<std::pair<int, std::string>> offerAndFact;
    for (const auto& notification : heard.notifications) {
        if (notification.second == "runout" || notification.second.starts_with("FOTD"))
            offerAndFact.push_back(notification);
    }
    EXPECT_THAT(offerAndFact, ElementsAre(Pair(2 * 3600 + 45 * 60 - 3600, "runout"),
                                          Pair(1200, testing::StartsWith("FOTD"))));
}

TEST_F(Calendar, NoReminderForWhatIsDoneShownOrMissing) {
    SetClock(2027, 5, 1, 18, 30);
    AdvanceStreak();
    CompleteThisDTCPuzzle(61);
    timeofFOTDnotice = GetTimeStamp();
    SetupStandardLocalNotifications();
    // 48300 seconds after 18:30 is 7:55 the next morning: with the streak advanced today, no
    // streak reminder is due this evening.
    EXPECT_THAT(heard.notifications.at(0), Pair(48300, "nagstreak"));
    EXPECT_EQ(heard.notifications.size(), 8u) << "the streak and the week; the data ends today";
}

TEST_F(Calendar, TheFamilyLeftLongestIsFeaturedAtHalfPrice) {
    packState.openpacks = {Packs::RARURIZ1, Packs::TOWER1};
    for (int section = FirstSection; section < FirstSection + 9; ++section)
        CompleteThisRarurizPuzzle(section, 0);
    CheckForUpdateToPuzzleoftheDay();
    EXPECT_EQ(PuzzleofTheDayPackFocus, Packs::NONE);

    // Nine completed sections were not enough for a featured family; this tenth one is.
    CompleteThisRarurizPuzzle(0, 0);
    std::vector<Packs> featured;
    for (int hour = 13; hour < 18; ++hour) {
        SetClock(2027, 3, 15, hour);
        CheckForUpdateToPuzzleoftheDay();
        featured.push_back(PuzzleofTheDayPackFocus);
    }
    EXPECT_THAT(featured, ElementsAre(Packs::RARURIZ1, Packs::NONE, Packs::NONE, Packs::NONE, Packs::TOWER1));
    EXPECT_EQ(heard.frame, 4);
    Visit(Packs::TOWER7);
    // The feature covers the whole family, so TOWER7 gains from TOWER1. Half of 25 rounds down to
    // 12.
    EXPECT_EQ(getcostperreveal(), 12);

    packState.openpacks = {Packs::RARURIZ1};
    CheckForUpdateToPuzzleoftheDay();
    EXPECT_EQ(getcostperreveal(), 25);
    Visit(Packs::DTC);
    EXPECT_FALSE(AreHintsHalfPrice());
}

TEST_F(Calendar, HabitsFavourRecentDays) {
    for (int day = 1; day <= 5; ++day) {
        SetClock(2027, 4, day * 3);
        SetXscrollOnFreshBootup();
        for (int puzzle = 0; puzzle < (day == 5 ? 10 : 1); ++puzzle)
            RegisterAPuzzleCompletedTodayInPlayerHabits(day == 5 ? Packs::TOWER1 : Packs::RARURIZ1);
    }
    RegisterAPuzzleCompletedTodayInPlayerHabits(Packs::FOTD);
    EXPECT_EQ(playerhabits.back(), Packs::FOTD);
    // The pack was already played today, so this launch does not scroll the map.
    SetXscrollOnFreshBootup();
    EXPECT_EQ(heard.scrolledTo, std::nullopt);

    SetClock(2027, 5, 1);
    SetXscrollOnFreshBootup();
    EXPECT_EQ(heard.scrolledTo, Packs::TOWER1);
    EXPECT_FALSE(CheckIfPlayedToday(Packs::TOWER1));
    int place = 0;
    // Places count from 1, so 0 and a place past the last recorded kind give NONE. One FOTD on the
    // last day outranks four RARURIZ1 plays spread over earlier days.
    for (const Packs pack : {Packs::NONE, Packs::TOWER1, Packs::FOTD, Packs::RARURIZ1, Packs::NONE})
        EXPECT_EQ(FindMostPopularPuzzleType(place++), pack);
}

TEST_F(Calendar, DurationsAsText) {
    EXPECT_EQ(makeatimestring(86399, true), "23:59:59");
    EXPECT_EQ(makeatimestring(90061, false), "1 day, 01:01:01");
    EXPECT_EQ(makeatimestring(200000, true), ">2 days");
    // 3725 seconds are 1:02:05; the short form drops the hour, and a negative time reads as zero.
    EXPECT_EQ(makeasmalltimestring(3725), "02:05");
    EXPECT_EQ(makeasmalltimestring(-1), "00:00");
}

}  // namespace
