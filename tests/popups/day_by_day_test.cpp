/*
 * Lives through days of play by setting the clock before each launch, and checks that rewards,
 * streaks, medals, reminders and gifts are paid once and on the right day. Progress carries over
 * between the launches of a test, so their order matters. Payments are measured with Gain, the
 * change in the purse around an action, after FillPurse has put the balance where just rewards
 * move it. The long test describes a date by a Day of expected values, which LiveThrough plays and
 * checks. The shorter ones set the date of the last play, the streak or the clock directly.
 */
#include <nlohmann/json.hpp>

#include <map>
#include <set>

#include "data/config_handler.h"
#include "data/packs.h"
#include "data/text_handler.h"
#include "engine/date_time.h"
#include "frontend/front_end.h"
#include "game/local_notifications.h"
#include "platform/local/record_file.h"
#include "popups/daily_test.h"
#include "progress/currency.h"
#include "progress/diary.h"
#include "progress/pack_completion.h"
#include "progress/streak.h"
#include "progress/time_values.h"
#include "services/help/support.h"

namespace {

using namespace daily_test;
using namespace PlayerProgress;
using engine::DateTime;

using DayByDayTest = GameTest;

// Reads the amounts from the game's own configuration, under keys such as day3tokenrewards and
// day3coinsrewards. Passing 2 for times gives the doubled reward.
Purse RewardOfDay(int day, int times = 1) {
    const std::string key = "day" + std::to_string(day);
    return {times * ConfigHandler::GetInt(key + "tokenrewards"),
            times * ConfigHandler::GetInt(key + "coinsrewards")};
}

// Matches the start of the time, so a date alone counts what is scheduled at any hour of that day.
int TimesScheduledFor(const std::string& fireTime) {
    return std::ranges::count_if(platform::RecordFile("notifications").Read(),
                                 [&](const engine::OrderedJson& record) {
                                     return record.value("fireTime", "").starts_with(fireTime);
                                 });
}

// The popups of the start menu are dismissed before the purse is filled, so what they pay is not
// counted by the tests. The daily reward is awaited after the pack has been launched.
void EnterPuzzle(Driver& game) {
    SettleAtStartMenu(game);
    FillPurse();
    FrontEnd::Launch(Packs::RARURIZ1);
}

// What is still to come at the end of the launch that began at `since`: "yyyy-MM-dd HH:mm body" each.
std::multiset<std::string> LiveReminders(const DateTime& since) {
    // Written in the same form as the records' times, with the largest unit first, so comparing
    // the strings compares the moments.
    const std::string from = since.Format("yyyy-MM-dd HH:mm:ss");
    // Replays the recorded calls in order. A later schedule with the same id replaces the earlier
    // one, and a cancel removes it, which leaves what would still be delivered.
    std::map<int, std::string> live;
    for (const engine::OrderedJson& record : platform::RecordFile("notifications").Read()) {
        // The file also holds the records of earlier launches, which are left out.
        if (record.value("time", "") < from) continue;
        const std::string action = record.value("action", "");
        if (action == "cancelAll") live.clear();
        if (action == "cancel") live.erase(record.value("id", 0));
        if (action == "schedule")
            live[record.value("id", 0)] =
                record.value("fireTime", "").substr(0, 16) + " " + record.value("body", "");
    }
    // A multiset keeps equal reminders apart, so one that is scheduled twice under two ids can be
    // noticed.
    std::multiset<std::string> reminders;
    for (const auto& [id, reminder] : live) reminders.insert(reminder);
    return reminders;
}

// A puzzle was finished today, so the streak's reminder comes tomorrow morning, with the week's nudges.
void ExpectTheWeeksReminders(const DateTime& today) {
    struct Expected {
        int daysAhead;
        const char* time;
        const char* key;
    };
    // For 1 December 2026 the first entry becomes "2026-12-02 07:55 " and its text, which is the
    // form LiveReminders answers.
    constexpr Expected kWeek[] = {
        {1, "07:55", "localnotificationnagstreakMess"},    {1, "09:00", "localnotificationnagMess"},
        {2, "08:00", "localnotificationnaglongtimeMess"},  {3, "08:00", "localnotificationnagstreak3Mess"},
        {4, "08:00", "localnotificationnaglongtime2Mess"}, {5, "08:00", "localnotificationnaglongtimeMess"},
        {6, "08:00", "localnotificationnagstreak3Mess"},   {7, "08:00", "localnotificationnaglongtime2Mess"}};
    const std::multiset<std::string> live = LiveReminders(today);
    for (const Expected& expected : kWeek) {
        const std::string reminder = today.AddDays(expected.daysAhead).Format("yyyy-MM-dd ") + expected.time +
                                     " " + TextHandler::GetString(expected.key);
        // Exactly one: a missing reminder fails, and so does a doubled one. Reminders outside this
        // table are not looked at.
        EXPECT_EQ(live.count(reminder), 1u) << reminder;
    }
}

// What one day's launch must show. A rewardDay of 0 means that no daily reward is offered.
struct Day {
    DateTime date;
    int rewardDay = 0;
    int streak = 0;
    bool ownsSave = false;
    bool winsMonthlyPrize = false;
    // Of the month's prize, once the day's medals have landed.
    int medalTarget = 0;
};

// Follows the order in which the game shows things: the daily reward, the streak page, the medal,
// then the diary. The purse is compared around each step, so a payment that comes at the wrong
// step fails even if the day's total is right.
void LiveThrough(Driver& game, const Day& day) {
    EnterPuzzle(game);
    if (day.rewardDay != 0) {
        Await(game, GIVE_DAILY_REWARDS);
        EXPECT_EQ(Gain([&] { game.Tap(popup.collectButton); }), RewardOfDay(day.rewardDay));
    }
    Skip(game, 1);
    // Once collected, the reward must not come back a second later.
    EXPECT_NE(Showing(), GIVE_DAILY_REWARDS);
    Dismiss(game);

    const Purse forSilver = Gain([&] {
        // The diary is set to five puzzles for today, so this one is the sixth, which earns
        // silver: 5 tokens and 75 coins.
        CompletePuzzleNumber(6);
        Await(game, SHOW_STREAK_STATUS);
        Skip(game, 13);
        game.Tap(popup.streakxButton);
        Await(game, SHOW_MEDAL_AWARD);
        Skip(game, 10);
    });
    EXPECT_EQ(forSilver, (Purse{5, 75}));
    EXPECT_EQ(currentstreak, day.streak);
    EXPECT_EQ(ownastreaksave == 1, day.ownsSave);
    Dismiss(game);

    Open(game, SHOW_DIARY);
    // The month's prize is paid while the diary is open, as the medals land. On other days the
    // same 14 seconds must pay nothing.
    EXPECT_EQ(Gain([&] { Skip(game, 14); }), (Purse{day.winsMonthlyPrize ? 10 : 0, 0}));
    EXPECT_EQ(Showing(), SHOW_DIARY);
    EXPECT_EQ(popup.diaryprizegoaltext->text(), std::to_string(day.medalTarget));
    ExpectTheWeeksReminders(day.date);
}

// A second launch on the same day pays nothing more.
void ComeBackLater(Driver& game) {
    EnterPuzzle(game);
    // EnterPuzzle fills the purse first, so this covers just the wait without a popup and the
    // second look at the diary.
    const Purse again = Gain([&] {
        Skip(game, 3);
        EXPECT_EQ(Showing(), NONE);
        Open(game, SHOW_DIARY);
        Skip(game, 14);
    });
    EXPECT_EQ(again, Purse{});
}

// Silver every day. A streak save covers 16 December; nothing covers the 22nd and 23rd.
TEST_F(DayByDayTest, FortyDaysAcrossNewYearPayEachRewardOnce) {
    const DateTime first(2026, 12, 1, 10);
    // Day n is n - 1 days after 1 December: 32 is New Year's Day and 40 is 9 January. Each day
    // builds on the ones before, so the loop stops at the first failure.
    for (int n = 1; n <= 40 && !HasFailure(); ++n) {
        if (n == 16 || n == 22 || n == 23) continue;
        // The rewards run in rounds of five from the first day that pays. The first launch pays
        // none, so the round starts on day 2: day 6 gives 4 % 5 + 1 = 5 and day 7 gives 5 % 5 + 1
        // = 1. A missed day starts the round again on the 17th and the 24th, even where a save
        // keeps the streak.
        const int chainStart = n < 16 ? 2 : n < 22 ? 17 : 24;
        // The streak on the 17th is 16, because the save bridges the 16th, and on the 24th it is 1
        // again. A save comes on the Sundays 13 and 20 December and 3 January, which is day 34.
        // The Sundays with streaks of 6 and 4, on the 6th and the 27th, bring none. The 17th lands
        // the month's sixteenth medal, which wins the prize and raises the target from 31 to 62.
        // January starts at 31 again.
        const Day day{.date = first.AddDays(n - 1),
                      .rewardDay = n == 1 ? 0 : (n - chainStart) % 5 + 1,
                      .streak = n < 16   ? n
                                : n < 22 ? n - 1
                                         : n - 23,
                      .ownsSave = (n >= 13 && n <= 15) || n == 20 || n == 21 || n >= 34,
                      .winsMonthlyPrize = n == 17,
                      .medalTarget = n < 17    ? 31
                                     : n <= 31 ? 62
                                               : 31};
        SCOPED_TRACE(day.date.Format("d MMMM"));
        options.clock = day.date;
        Play([&](Driver& game) { LiveThrough(game, day); });
        if (n == 31 || n == 32) {
            // Half a day after ten in the morning is ten in the evening of the same date, on the
            // last day of the year and on the first.
            options.clock = day.date.AddDays(0.5);
            Play(ComeBackLater);
        }
    }

    // Back in December, only the missed days have no medal.
    Play([](Driver& game) {
        SettleAtStartMenu(game);
        Open(game, SHOW_DIARY);
        // The diary takes no drag before its medals have landed, so the test waits until it can be
        // touched.
        game.WaitUntil([] { return popup.diarytouch->touchable(); }, "the swarm to land");
        // The clock still stands in January, where the diary opens. A drag to the right turns it
        // back one month.
        game.Drag({300, 400}, {500, 400}, 0.3f);
        game.Wait(1);
        ASSERT_EQ(popup.diarymonths[0].monthtext->text(), "December 2026");
        for (int day = 1; day <= 31; ++day) {
            const NuiMultiPicture& medal = *popup.diarymonths[0].days[day - 1].trophy1;
            // The 16th counts as missed here too: the save kept the streak but gave no medal.
            const bool missed = day == 16 || day == 22 || day == 23;
            EXPECT_EQ(medal.hidden(), missed) << day;
            if (!missed) {
                EXPECT_EQ(medal.textureIndex(), Popup::SilverTier) << day;
            }
        }
    });
}

// Leaves the game at the start menu, on the day after it was last played.
void PlayedYesterday(Driver& game) {
    // The start of the launch has already dealt with today, so the date is moved back afterwards.
    // Day number 2 is then the last one paid, and the reward that follows is that of day 3.
    EnterPuzzle(game);
    SetLastPlayDate(TodaysPlayDate() - 1);
    SetTodaysDayNum(2);
}

// Days are numbered 365 to a year, so New Year's Day after a leap year shares its number with 31 December.
TEST_F(DayByDayTest, NewYearsDayAfterALeapYearBringsNoNewDay) {
    // Answers an empty purse when no reward is offered on that date, so both outcomes can be
    // compared in one line.
    const auto rewardOn = [&](const DateTime& date) {
        options.clock = date;
        Purse reward;
        Play([&](Driver& game) {
            EnterPuzzle(game);
            Skip(game, 2);
            if (Showing() == GIVE_DAILY_REWARDS) reward = Gain([&] { game.Tap(popup.collectButton); });
            Dismiss(game);
        });
        return reward;
    };
    // The first launch pays nothing and starts the count. 31 December 2028 is day 366 of its year,
    // and at 365 days to a year that is the same number as day 1 of 2029. New Year's Day therefore
    // pays nothing, and 2 January goes on with day 2 instead of starting again.
    EXPECT_EQ(rewardOn(DateTime(2028, 12, 30, 10)), Purse{});
    EXPECT_EQ(rewardOn(DateTime(2028, 12, 31, 10)), RewardOfDay(1));
    EXPECT_EQ(rewardOn(DateTime(2029, 1, 1, 10)), Purse{});
    EXPECT_EQ(rewardOn(DateTime(2029, 1, 2, 10)), RewardOfDay(2));
}

TEST_F(DayByDayTest, TheBackKeyCollectsTheDailyReward) {
    Play([](Driver& game) {
        PlayedYesterday(game);
        Await(game, GIVE_DAILY_REWARDS);
        // PlayedYesterday left day 2 behind, so leaving with the back key must pay day 3 in full,
        // as the collect button would.
        EXPECT_EQ(Gain([&] { game.Back(); }), RewardOfDay(3));
        EXPECT_NE(Showing(), GIVE_DAILY_REWARDS);
    });
}

TEST_F(DayByDayTest, DoublePaysOnceWhenTheVideoEnds) {
    Play([](Driver& game) {
        PlayedYesterday(game);
        Await(game, GIVE_DAILY_REWARDS);
        // Choosing the video pays nothing yet. The doubled amount must arrive once, while Dismiss
        // sees the rest through, with no single reward beside it.
        EXPECT_EQ(Gain([&] { TapWhenShown(game, popup.doubleButton); }), Purse{});
        EXPECT_EQ(Gain([&] { Dismiss(game); }), RewardOfDay(3, 2));
    });
}

TEST_F(DayByDayTest, ASingleModePutsTheNewDayOff) {
    Play([](Driver& game) {
        SettleAtStartMenu(game);
        SetLastPlayDate(TodaysPlayDate() - 1);
        OpenPuzzle(game, Packs::MISSINGLETTERS, 0);
        Skip(game, 2);
        // The date of the last play is left as it was, so the new day is still to come when the
        // player opens something else.
        EXPECT_EQ(LastPlayDate, TodaysPlayDate() - 1);
    });
}

TEST_F(DayByDayTest, LeavingTheSundayPrizeEarlyPaysItOnce) {
    // This date is a Sunday, the day on which the streak page gives its prize.
    options.clock = DateTime(2026, 12, 13, 10);
    Play([](Driver& game) {
        SettleAtStartMenu(game);
        FillPurse();
        currentstreak = 9;
        const auto leaveAfter = [&](float seconds) {
            return Gain([&] {
                // Lets the page run its animation again, since otherwise a second visit on the
                // same day would pay nothing, as the last visit below shows.
                Popup::ResetStreakAnimation();
                Open(game, SHOW_STREAK_STATUS);
                Skip(game, seconds);
                game.Tap(popup.streakhelpbutton);
                game.Step(3);
            });
        };
        // The first prize is the streak save, which is given even after one second and adds
        // nothing to the purse. With a save already owned, the later visits pay 10 tokens instead.
        EXPECT_EQ(leaveAfter(1), Purse{});
        EXPECT_EQ(ownastreaksave, 1);
        EXPECT_EQ(leaveAfter(5), (Purse{10, 0}));
        // Whether the page is left in the middle or near the end, the tokens come to 10 and not
        // 20.
        EXPECT_EQ(leaveAfter(10.3f), (Purse{10, 0}));

        // Without the reset the page opens as already seen: the save can be touched and nothing is
        // paid.
        const Purse forALook = Gain([&] {
            Open(game, SHOW_STREAK_STATUS);
            EXPECT_TRUE(popup.ownstreaksavepicture->touchable());
            game.Tap(popup.streakxButton);
            game.Step(3);
        });
        EXPECT_EQ(forALook, Purse{});
        EXPECT_EQ(Showing(), NONE);
    });
}

TEST_F(DayByDayTest, TheStreakPageSaysAndShowsTheCount) {
    struct Case {
        int streak;
        const char* heading;
        // The big digits shown, and their size.
        const char* digits;
        float scale;
    };
    // The heading takes "an" before 8, 85 and 850. The big digits get smaller with their number,
    // and they stop at 999 while the heading still gives 1234 in full.
    constexpr Case kCases[] = {{7, "You're on a 7-day streak!", "7", 1},
                               {8, "You're on an 8-day streak!", "8", 1},
                               {42, "You're on a 42-day streak!", "42", 0.8f},
                               {85, "You're on an 85-day streak!", "85", 0.8f},
                               {90, "You're on a 90-day streak!", "90", 0.8f},
                               {850, "You're on an 850-day streak!", "850", 0.6f},
                               {1234, "You're on a 1234-day streak!", "999", 0.6f}};
    Play([&](Driver& game) {
        SettleAtStartMenu(game);
        for (const Case& c : kCases) {
            currentstreak = c.streak;
            Open(game, SHOW_STREAK_STATUS);
            EXPECT_EQ(popup.popuptext1->text(), c.heading);
            std::string digits;
            for (const NuiMultiPicture* digit :
                 {popup.StreakBigNumberHundreds, popup.StreakBigNumberTens, popup.StreakBigNumberUnits}) {
                // Unused places are hidden, so the pictures that are left, read from hundreds to
                // units, spell the number.
                if (digit->hidden()) continue;
                digits += std::to_string(digit->textureIndex());
                EXPECT_FLOAT_EQ(digit->scale().x, c.scale) << c.streak;
            }
            EXPECT_EQ(digits, c.digits);
            if (!popup.StreakBigNumberTens->hidden()) {
                EXPECT_LT(popup.StreakBigNumberTens->localPositionX(),
                          popup.StreakBigNumberUnits->localPositionX());
            }
            game.Tap(popup.streakxButton);
            game.Step(3);
        }
    });
}

// Three days up to yesterday, seen on a Wednesday: the strip starts on Sunday and today is next.
TEST_F(DayByDayTest, TheStreakStripStartsOnTheStreaksFirstDay) {
    options.clock = DateTime(2026, 12, 16, 10);
    Play([](Driver& game) {
        SettleAtStartMenu(game);
        currentstreak = 3;
        // The streak covers the 13th to the 15th, Sunday to Tuesday. They fill slots 0 to 2, and
        // Wednesday, today, is slot 3.
        SetLastPuzzleCompleteDate(ConvertDateToOADigit() - 1);
        for (const int daysAgo : {1, 3}) {
            SetLastDayStreakSaveUsed(ConvertDateToOADigit() - daysAgo);
            Open(game, SHOW_STREAK_STATUS);
            EXPECT_EQ(popup.daystext[0]->text(), TextHandler::GetString("suMess"));
            EXPECT_EQ(popup.daystext[3]->text(), TextHandler::GetString("weMess"));
            EXPECT_FLOAT_EQ(popup.daystext[3]->scale().x, 0.65f);
            // A save used 1 day ago covers slot 2, Tuesday; one used 3 days ago covers slot 0,
            // Sunday.
            const int saved = 3 - daysAgo;
            for (int slot = 0; slot < 7; ++slot) {
                // Ticks stand on the streak's three days, except where the picture of the save
                // takes the tick's place.
                EXPECT_EQ(popup.daysticks[slot]->hidden(), slot >= 3 || slot == saved) << slot;
            }
            EXPECT_FALSE(popup.daysstreaksave->hidden());
            EXPECT_EQ(popup.daysstreaksave->localPositionX(), popup.daysticks[saved]->localPositionX());
            // The notice that a save was used is shown for yesterday's, and not for the one from
            // three days ago.
            EXPECT_EQ(popup.streaksaveusedbox->hidden(), daysAgo >= 2) << daysAgo;
            game.Tap(popup.streakxButton);
            game.Step(3);
        }
    });
}

TEST_F(DayByDayTest, AMedalIsPaidOnceHoweverLongTheFrames) {
    Play([](Driver& game) {
        StartPuzzle(game);
        FillPurse();
        // With a puzzle already completed today, the streak page does not come first, and the
        // medal can be awaited directly.
        SetLastPuzzleCompleteDate(ConvertDateToOADigit());
        const auto win = [&](int puzzle, float frameSeconds) {
            CompletePuzzleNumber(puzzle);
            Await(game, SHOW_MEDAL_AWARD);
            // Thirty frames of 0.6 seconds are 18 seconds of play. One long frame can pass several
            // moments of the animation at once, and the payment must still come a single time.
            const Purse gain = Gain([&] { game.Step(30, frameSeconds); });
            EXPECT_NE(Showing(), SHOW_MEDAL_AWARD);
            Dismiss(game);
            return gain;
        };
        // Medals come at the third and ninth puzzles here. The fourth and tenth show the same
        // medal again and pay nothing.
        EXPECT_EQ(win(3, 0.6f), (Purse{5, 50}));
        EXPECT_EQ(win(4, 0.6f), Purse{});
        EXPECT_EQ(win(9, 5), (Purse{5, 100}));
        EXPECT_EQ(win(10, 2), Purse{});
        EXPECT_EQ(RainbowMedalsOwned, 1);
    });
}

TEST_F(DayByDayTest, RemindersFollowThePermissionAfterAsking) {
    const auto remind = [](Driver& game) {
        LocalNotifications::RegisterForNotifications();
        // The answer to the permission request needs a few frames, and the reminder must be
        // scheduled after it.
        game.Step(3);
        LocalNotifications::CreateNew(400 * SecondsPerDay, "Come back");
        // 400 days before 1 February 2028 is 28 December 2026, so the test's clock has to start on
        // that date.
        return TimesScheduledFor("2028-02-01");
    };
    // With the permission refused nothing may be recorded. The second launch uses the same record
    // file, so its count of 1 also shows that the first left nothing there.
    UseSettings(R"({"local": {"notifications": {"permission": "fail"}}})");
    Play([&](Driver& game) { EXPECT_EQ(remind(game), 0); });
    UseSettings("{}");
    Play([&](Driver& game) { EXPECT_EQ(remind(game), 1); });
}

// Hands the gift over as the support service does when the player opens its attachment.
void ReceiveGift(const std::string& json) {
    Support::Instance->HS_OnClickedJsonAttachmentEvent(json, 1);
}

TEST_F(DayByDayTest, TwoGiftsAreEachPaidOnce) {
    constexpr const char* kCoins = R"({"RecordID": "a", "addCoins": 120, "completePacks": ["SevenWords1"]})";
    Play([&](Driver& game) {
        SettleAtStartMenu(game);
        FillPurse();
        // Both gifts arrive before either is shown. They are paid one at a time, each when its own
        // popup comes up.
        ReceiveGift(kCoins);
        ReceiveGift(
            R"({"RecordID": "b", "addTokens": 7, "completePacks": ["Tower11", "Tower4", "Codeword1"]})");

        EXPECT_EQ(Gain([&] { Await(game, SHOWING_GIFT); }), (Purse{0, 120}));
        EXPECT_TRUE(popup.popuptext4->text().ends_with(": SevenWords1 "))
            << "no pack has that name, yet it counts";
        Press(game, 0);

        EXPECT_EQ(Gain([&] { Await(game, SHOWING_GIFT); }), (Purse{7, 0}));
        EXPECT_TRUE(popup.popuptext4->text().ends_with(": Tower11 Tower4 Codeword1 "))
            << popup.popuptext4->text();
        Press(game, 0);
        EXPECT_EQ(Showing(), NONE);
    });
    Play([&](Driver& game) {
        // The first gift arrives again with the same RecordID. The purse stays at 200 + 7 tokens
        // and 6000 + 120 coins, so it is not paid twice, even in another launch.
        ReceiveGift(kCoins);
        SettleAtStartMenu(game);
        EXPECT_EQ((Purse{Tokens, Coins}), (Purse{207, 6120}));
        EXPECT_TRUE(IsPackBeaten(Packs::TOWER4));
        EXPECT_TRUE(IsPackBeaten(Packs::CODEWORDS1));
        EXPECT_FALSE(IsPackBeaten(Packs::TOWER3));
        EXPECT_FALSE(IsPackBeaten(Packs::SEVENWORDS1));
    });
}

TEST_F(DayByDayTest, AGiftPaysUpToTheLimitNothingBelowZeroAndStillCompletesItsPacks) {
    Play([&](Driver& game) {
        SettleAtStartMenu(game);
        FillPurse();
        // 3,000,000,000 does not fit in a 32-bit int, so the amount has to be limited before it is
        // added. With 200 tokens in the purse, the gain is what is left up to the limit. The
        // negative coins count as 0, in the purse and in the text.
        ReceiveGift(R"({"addCoins": -50, "addTokens": 3000000000, "completePacks": ["Tower4"]})");
        EXPECT_EQ(Gain([&] { Await(game, SHOWING_GIFT); }), (Purse{PlayerProgress::CurrencyLimit - 200, 0}));
        EXPECT_EQ(popup.popuptext1->text(), "0 " + TextHandler::GetString("coinsMess"));
        Press(game, 0);
        EXPECT_TRUE(IsPackBeaten(Packs::TOWER4));
    });
}

TEST_F(DayByDayTest, AGiftWaitsBehindAnUnpaidDailyReward) {
    Play([](Driver& game) {
        PlayedYesterday(game);
        Await(game, GIVE_DAILY_REWARDS);
        ReceiveGift(R"({"addCoins": 1})");
        // Gives the gift two seconds in which it could push the reward aside. It has to wait until
        // the reward is collected.
        Skip(game, 2);
        ASSERT_EQ(Showing(), GIVE_DAILY_REWARDS);
        game.Tap(popup.collectButton);
        Await(game, SHOWING_GIFT);
    });
}

}  // namespace
