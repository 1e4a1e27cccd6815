/*
 * Plays the daily modes across simulated days and checks their puzzle numbers, streaks, waits and
 * buttons. The clock is set first and the roll-over then looks for a new day; some tests call it
 * directly, others let the open game reach it. Progress lives in global variables that the tests
 * read and write from inside Play, so the order of the simulated days matters.
 */
#include "data/packs.h"
#include "data/text_data_creator.h"
#include "engine/clock.h"
#include "engine/date_time.h"
#include "frontend/menu_test.h"
#include "game/daily_rewards.h"
#include "play/grid.h"
#include "progress/daily_modes.h"
#include "progress/diary.h"
#include "progress/puzzle_status.h"
#include "progress/services.h"
#include "progress/streak.h"
#include "progress/time_values.h"

namespace {

using namespace PlayerProgress;
using DailyButtonsTest = MenuTest;

// Does at once what the menu would do on a new day. The clock must be set first, because the three
// checks go by it.
void RollOverAt(engine::DateTime time) {
    engine::SimulateWallClock(time);
    FrontEnd::SeeIfANewDailyDiamond();
    FrontEnd::SeeIfANewFactOfTheDay();
    FrontEnd::SeeIfANewMissingLetters();
}

TEST_F(DailyButtonsTest, MidnightPassesWithTheGameOpen) {
    // Twenty seconds before midnight, so the countdown reads 0h 0m and the wait of 21 seconds
    // below crosses into the 29th.
    options.clock = {2026, 12, 28, 23, 59, 40};
    Play([](Driver& game) {
        SetFreeNEWDailyDiamondAvailable(0);
        BeatFirstPuzzle(game);
        EXPECT_EQ(frontEnd.DTCButtonText->text(), "28th Dec");
        EXPECT_TRUE(frontEnd.DailyDiamondNextMess[0]->text().starts_with("0h 0m "));

        game.Wait(21);
        EXPECT_TRUE(frontEnd.DailyDiamondNextMess[0]->text().starts_with("23h 59m "));
        ShowMenu(game);
        EXPECT_EQ(frontEnd.DTCButtonText->text(), "29th Dec");
        EXPECT_FALSE(frontEnd.PackAlert[FindPackNum(Packs::DAILYDIAMOND1)]->hidden());

        // One in the morning leaves the half-hour wait for a new fact well behind, so the button
        // opens the puzzle at once.
        engine::SimulateWallClock({2026, 12, 29, 1});
        game.Press("FactOfTheDayButton");
        game.Step(2);
        EXPECT_EQ(packState.puzzleplaying, Packs::FOTD);
        EXPECT_EQ(FactOfTheDayPuzzleNumber, 1);
    });
}

TEST_F(DailyButtonsTest, StreaksSurviveTheNextDayButNotAMissedOne) {
    Play([](Driver&) {
        TextDataCreator::comp().NumberOfDailyDiamondPuzzles = 5;
        FOTDcurrentstreak = DDcurrentstreak = 4;
        // Three roll-overs, but one new day: the second falls on the same date and the third is a
        // clock set back. Neither may move the numbers again or break a streak.
        RollOverAt({2026, 12, 29});
        RollOverAt({2026, 12, 29, 23});
        RollOverAt({2026, 12, 20});
        EXPECT_EQ(std::tuple(DailyDiamondPuzzleNumber, FactOfTheDayPuzzleNumber, MissingLettersPuzzleNumber),
                  std::tuple(1, 1, 2));
        EXPECT_EQ(std::pair(FOTDcurrentstreak, DDcurrentstreak), std::pair(4, 4));
        // At least one day lies between this date and those before it, so both streaks fall to 0,
        // while the fact moves on by just one.
        RollOverAt({2026, 12, 31});
        EXPECT_EQ(FactOfTheDayPuzzleNumber, 2);
        EXPECT_EQ(std::pair(FOTDcurrentstreak, DDcurrentstreak), std::pair(0, 0));
    });
}

TEST_F(DailyButtonsTest, ADaySeenUnderAClockSetForwardHoldsNothingBack) {
    struct Case {
        std::string_view what;
        std::vector<engine::DateTime> days;
        int newDays;
    };
    // In order of their last day, so that each starts after what the one before stored.
    const Case cases[] = {
        {"four days", {{2027, 6, 1}, {2027, 6, 2}, {2027, 6, 3}, {2027, 6, 4}}, 3},
        {"a day in the future", {{2027, 7, 1}, {2028, 1, 1}, {2027, 7, 2}, {2027, 7, 3}, {2027, 7, 4}}, 3},
        {"a non-leap new year", {{2028, 1, 1}, {2028, 1, 2}}, 1},
        {"a leap new year, which shares its number", {{2028, 12, 31, 9}, {2029, 1, 1, 9}, {2029, 1, 2}}, 1},
    };
    Play([&cases](Driver&) {
        // Twelve days at most can count in all the cases together, so with 50 puzzles the number
        // does not wrap and spoil the differences.
        TextDataCreator::comp().NumberOfDailyDiamondPuzzles = 50;
        int rewards = 0;
        const auto newDay = [&rewards](engine::DateTime day) {
            RollOverAt(day);
            // The result is added up, so that rewards can be compared by difference just like the
            // puzzle numbers.
            rewards += Example::SeeIfDailyRewardToBeGiven();
            return std::array{DailyDiamondPuzzleNumber, FactOfTheDayPuzzleNumber, MissingLettersPuzzleNumber,
                              rewards};
        };
        for (const Case& each : cases) {
            const auto first = newDay(each.days.front());
            auto last = first;
            for (const engine::DateTime day : std::span(each.days).subspan(1)) last = newDay(day);
            for (std::size_t count = 0; count < first.size(); ++count)
                EXPECT_EQ(last[count] - first[count], each.newDays) << each.what << ", count " << count;
            // The stored days must have followed the clock back as well. A day left in the future
            // would hold up the days before it.
            for (const int stored : {LastDailyDiamondPlayDate, LastFactOfTheDayPlayDate,
                                     LastMissingLettersPlayDate, LastPlayDate})
                EXPECT_EQ(stored, TodaysPlayDate()) << each.what;
        }
    });
}

TEST_F(DailyButtonsTest, TheListsWrapBeforeTheirPuzzleIsRead) {
    // Notes the number of the fact at the moment a notification is made, which shows whether the
    // wrap came before it.
    struct Notices : ProgressServices {
        void CreateNotification(int, const std::string&) override {
            facts.push_back(FactOfTheDayPuzzleNumber);
        }
        std::vector<int> facts;
    };
    Play([](Driver&) {
        // Static, so that the pointer given to SetServices stays valid after this function
        // returns.
        static Notices notices;
        SetServices(&notices);
        FactOfTheDayPuzzleNumber = TextDataCreator::comp().NumberOfFactOfTheDayPuzzles - 1;
        MissingLettersPuzzleNumber = 0;
        zeroMissingLettersProgress();
        // The state in which puzzle 0 starts. After the wrap from the last puzzle to 0 the
        // roll-over must produce the same, which it could not by reading the puzzle past the end.
        const auto givenLetters = MissingLettersSolvedStatus;
        MissingLettersPuzzleNumber = TextDataCreator::comp().NumberOfMissingLettersPuzzles - 1;

        RollOverAt({2026, 12, 29, 8});
        EXPECT_EQ(MissingLettersPuzzleNumber, 0);
        EXPECT_EQ(MissingLettersSolvedStatus, givenLetters);
        // Without a notification the loop below would pass without checking anything.
        ASSERT_FALSE(notices.facts.empty());
        for (const int fact : notices.facts) EXPECT_EQ(fact, 0);
    });
}

TEST_F(DailyButtonsTest, AModeWithNoPuzzlesDoesNotOpen) {
    Play([](Driver& game) {
        // With no puzzles there is no index to wrap to, so both the roll-over and the launch have
        // to cope with an empty list.
        TextDataCreator::comp().NumberOfFactOfTheDayPuzzles = 0;
        TextDataCreator::comp().NumberOfMissingLettersPuzzles = 0;
        RollOverAt({2026, 12, 29});
        for (const Packs mode : {Packs::FOTD, Packs::MISSINGLETTERS}) {
            FrontEnd::Launch(mode);
            game.Step(2);
            EXPECT_EQ(example.gameStatus, Screen::START_MENU);
        }
    });
}

TEST_F(DailyButtonsTest, TheFactWaitsHalfAnHourButNotIntoTheNewYear) {
    Play([](Driver& game) {
        BeatFirstPuzzle(game);
        RollOverAt({2028, 12, 31, 9});
        // The wait runs from the roll-over at 9:00 to 9:30, which leaves one second, shown as
        // 00:01.
        engine::SimulateWallClock({2028, 12, 31, 9, 29, 59});
        game.Press("FactOfTheDayButton");
        EXPECT_EQ(BoxMessage(), TextHandler::GetString("nextFOTDMess") + "00:01");
        game.Press("FrontEndPopupXButton");

        // The last day of a leap year and the next share a day number, so nothing rolls over.
        RollOverAt({2029, 1, 1, 9});
        // By day number and time of day this is the moment of the roll-over again, yet a whole day
        // has passed and the fact must open.
        game.Press("FactOfTheDayButton");
        EXPECT_EQ(packState.puzzleplaying, Packs::FOTD);
    });
}

TEST_F(DailyButtonsTest, MissingLettersOpensWithTheThirdPuzzleOfTheDay) {
    Play([](Driver& game) {
        EXPECT_TRUE(frontEnd.MissingLettersButton->hidden());
        BeatFirstPuzzle(game);
        // Two of the three puzzles are done, so the button shows that one is missing and explains
        // itself instead of opening.
        ForceDiaryDailyStatus(engine::Now(), 2);
        game.Press("MissingLettersButton");
        EXPECT_EQ(frontEnd.MissingLettersNextText->text(), "1 !");
        EXPECT_EQ(BoxMessage(), TextHandler::GetString("missinglettersinfo3Mess"));
        game.Press("FrontEndPopupXButton");

        ForceDiaryDailyStatus(engine::Now(), 3);
        game.Press("MissingLettersButton");
        EXPECT_EQ(packState.puzzleplaying, Packs::MISSINGLETTERS);
    });
}

TEST_F(DailyButtonsTest, TheStreakShowsOnlyTheDigitsItNeeds) {
    Play([](Driver&) {
        // Leading zeros are hidden but the one inside 105 is not, and anything above 999 shows as
        // 999.
        for (const auto& [streak, expected] : {std::pair{7, "7"}, {40, "40"}, {105, "105"}, {1200, "999"}}) {
            currentstreak = streak;
            FrontEnd::TurnOnPromoStreakOnFrontEnd();
            std::string shown;
            for (const auto* digit : {grid.PromoStreakFromFrontEndHundreds, grid.PromoStreakFromFrontEndTens,
                                      grid.PromoStreakFromFrontEndUnits}) {
                // The texture index of a digit is its value, so the visible ones read from
                // hundreds to units give the number.
                if (!digit->hidden()) shown += std::to_string(digit->textureIndex());
            }
            EXPECT_EQ(shown, expected);
        }
    });
}

TEST_F(DailyButtonsTest, TheHandPointsAtADailyButtonOnlyOnceTheRowIsShown) {
    Play([](Driver& game) {
        // A neighbour of the first puzzle, solved first, leaves the row hidden.
        Complete(Packs::RARURIZ1, FirstSection + 1, 1);
        ShowMenu(game);
        for (const Packs suggested : {Packs::DTC, Packs::FOTD, Packs::MISSINGLETTERS}) {
            // Set afresh for each mode. The suggestion alone must not bring out the hand while the
            // row it would point at is hidden.
            playState.NextPuzzleAction = suggested;
            game.Step(2);
            EXPECT_TRUE(frontEnd.BigHand->hidden()) << ToInt(suggested);
        }
        BeatFirstPuzzle(game);
        for (const Packs suggested : {Packs::DTC, Packs::FOTD, Packs::MISSINGLETTERS}) {
            playState.NextPuzzleAction = suggested;
            game.Step(2);
            EXPECT_FALSE(frontEnd.BigHand->hidden()) << ToInt(suggested);
        }
    });
}

}  // namespace
