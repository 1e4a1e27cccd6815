/*
 * Plays the diary popup through taps, drags and waits, then checks the month in view, the stored
 * day statuses and the change in the purse. OpenDiary comes before any tap, because it stocks the
 * purse and stores the statuses that the diary then works from. Slides, upgrades and prizes run on
 * game time, so the tests wait or skip ahead before reading a result, or act early on purpose to
 * interrupt one.
 */
#include "progress/diary.h"
#include "data/packs.h"
#include "data/text_data_creator.h"
#include "data/text_handler.h"
#include "engine/date_time.h"
#include "frontend/front_end.h"
#include "game/example.h"
#include "popups/daily_test.h"
#include "progress/currency.h"
#include "progress/daily_modes.h"
#include "progress/puzzle_tables.h"

namespace {

using namespace daily_test;
using namespace PlayerProgress;
using engine::DateTime;
using Popup::DiaryMonth;

constexpr DiaryMonth kDecember = DiaryMonth::Of(2026, 12);

class DiaryTest : public GameTest {
protected:
    // The first days of December have that status.
    static void OpenDiary(Driver& game, int days = 0, int status = 0) {
        SettleAtStartMenu(game);
        FillPurse();
        // Date counts from zero, so 5 days fill the 1st to the 5th. They are stored before the
        // diary opens.
        for (int day = 0; day < days; ++day) ForceDiaryDailyStatus(kDecember.Date(day), status);
        Open(game, SHOW_DIARY);
    }

    static void TapDay(Driver& game, int day) {
        TapWhenShown(game, popup.diarymonths[0].days[day - 1].background);
    }

    // A positive distance moves the finger right, towards earlier months. The stroke is centred on
    // x = 384, so 300 runs from 234 to 534. The wait lets the months come to rest before anything
    // is checked.
    static void DragBy(Driver& game, float distance) {
        game.Drag({384 - distance / 2, 400}, {384 + distance / 2, 400}, 0.3f);
        game.Wait(0.5f);
    }

    static void AwaitPrize(Driver& game) {
        game.WaitUntil([] { return popup.needtogiveamedalrunprize; }, "the monthly prize");
    }
};

TEST_F(DiaryTest, DraggingTurnsTheMonthsBetweenTheStops) {
    Play([](Driver& game) {
        OpenDiary(game);
        struct Move {
            float distance;
            int monthsBack;
        };
        // Each move starts where the last one ended, so monthsBack is a running total. A move of
        // 100 is too short to turn a month, 250 is enough, and 700 still turns just one. The first
        // row pushes past the latest month and changes nothing.
        for (const Move move : {Move{-300, 0},
                                {100, 0},
                                {300, 1},
                                {300, 2},
                                {-100, 2},
                                {-250, 1},
                                {700, 2},
                                {-700, 1},
                                {-300, 0}}) {
            DragBy(game, move.distance);
            EXPECT_EQ(kDecember.index - popup.monthshowing.index, move.monthsBack) << move.distance;
            EXPECT_EQ(popup.diarymonths[0].monthcontainer->localPositionX(), 0);
            EXPECT_FALSE(popup.diaryshowingbigpage);
        }
        EXPECT_TRUE(popup.diaryrightbutton->hidden());

        Popup::SetUpDiaryPages(DiaryMonth::Of(2023, 2));
        TapWhenShown(game, popup.diaryleftbutton);
        game.Wait(0.5f);
        DragBy(game, 300);
        EXPECT_EQ(popup.diarymonths[0].monthtext->text(), "January 2023");
        EXPECT_TRUE(popup.diaryleftbutton->hidden());
        // The first was a Sunday.
        EXPECT_EQ(popup.diarymonths[0].days[0].background->localPosition(), Vec2(240, 70));
        // The 31st was a Tuesday, five columns left of Sunday and five rows below the 1st when
        // weeks start on Monday. At 80 units a step, 240 - 400 = -160 and 70 - 400 = -330.
        EXPECT_EQ(popup.diarymonths[0].days[30].background->localPosition(), Vec2(-160, -330));
    });
}

TEST_F(DiaryTest, ATouchWhileTheMonthsSlideCarriesOnFromWhereTheyWereHeading) {
    Play([](Driver& game) {
        OpenDiary(game);
        const auto tapTwice = [&](const NuiButton* arrow) {
            TapWhenShown(game, arrow);
            game.Tap(arrow);
            game.Wait(0.5f);
        };
        tapTwice(popup.diaryleftbutton);
        EXPECT_EQ(popup.monthshowing.index, kDecember.index - 2);
        tapTwice(popup.diaryrightbutton);
        EXPECT_EQ(popup.monthshowing.index, kDecember.index);

        TapWhenShown(game, popup.diaryleftbutton);
        game.Wait(0.5f);
        game.Tap(popup.diaryrightbutton);
        // Three frames leave the slide to December unfinished. The drag must count back from
        // December, where the slide was heading, and so end on November; counted from November it
        // would end on October.
        game.Step(3);
        DragBy(game, 300);
        EXPECT_EQ(popup.monthshowing.index, kDecember.index - 1);
        EXPECT_EQ(popup.diarymonths[0].monthcontainer->localPositionX(), 0);

        // Coming to the current month, its medals set off, and the pages wait for them.
        ForceDiaryDailyStatus(kDecember.Date(0), 9);
        TapWhenShown(game, popup.diaryrightbutton);
        game.Wait(0.5f);
        TapWhenShown(game, popup.diaryleftbutton);
        game.Wait(0.5f);
        game.Tap(popup.diaryrightbutton);
        game.Step(3);
        DragBy(game, 300);
        // The same tap and drag as above, but here the drag is ignored. It must not leave a scroll
        // marked as under way either.
        EXPECT_EQ(popup.monthshowing.index, kDecember.index);
        EXPECT_FALSE(popup.diarytouchingscroll);
    });
}

TEST_F(DiaryTest, APastCrosswordIsPaidForOnceAndPlayed) {
    Play([](Driver& game) {
        OpenDiary(game);
        DragBy(game, 300);
        TapDay(game, 17);
        EXPECT_EQ(popup.diarymonths[0].monthtext->text(), "Tuesday 17th November 2026");
        EXPECT_EQ(Gain([&] { TapWhenShown(game, popup.diaryDTCButton); }).tokens, -DTCPuzzleCost);
        Dismiss(game);
        ASSERT_EQ(example.gameStatus, Screen::PLAYING_GAME);
        EXPECT_EQ(packState.puzzleplaying, Packs::DTC);
        EXPECT_EQ(playState.validGrids[0], TextDataCreator::GETDTCPuzzleForThisDate(17, 11, 2026));
        Solve(game);
        Skip(game, 3);
        Dismiss(game);
    });
    Play([](Driver& game) {
        OpenDiary(game);
        // Progress saved by the first Play carries over into this one. Today's status reads 1,
        // although the crossword played belonged to 17 November.
        EXPECT_EQ(GetDiaryDailyStatus(engine::Now()), 1);
        DragBy(game, 300);
        EXPECT_EQ(popup.diarymonths[0].days[16].DTCdot->textureIndex(), StatusComplete);
        TapDay(game, 17);
        EXPECT_EQ(Gain([&] { TapWhenShown(game, popup.diaryDTCButton); }), Purse{});
    });
}

TEST_F(DiaryTest, OnlyAnAffordableCrosswordThatExistsCanBeBought) {
    Play([](Driver& game) {
        OpenDiary(game);
        // Puzzle numbers count from zero, so a count equal to the number for the 11th leaves the
        // 10th as the last day with a puzzle.
        TextDataCreator::comp().NumberOfDTCPuzzles = TextDataCreator::GETDTCPuzzleForThisDate(11, 12, 2026);
        TapDay(game, 11);
        EXPECT_TRUE(popup.diaryDTCButton->hidden());
        TapWhenShown(game, popup.diarybackButton);

        TapDay(game, 10);
        SetTokens(DTCPuzzleCost - 1);
        EXPECT_EQ(Gain([&] { TapWhenShown(game, popup.diaryDTCButton); }), Purse{});
        EXPECT_EQ(Showing(), NOT_ENOUGH_TOKENS);
    });
}

TEST_F(DiaryTest, AnUpgradeRaisesTheChosenDayWhateverIsPressed) {
    Play([](Driver& game) {
        SetRainbowMedalsOwned(2);
        OpenDiary(game, 5, 4);
        TapDay(game, 5);
        TapWhenShown(game, popup.rainbowmedalsbutton);
        game.Press("diaryupgradedayboxbutton");
        // One medal takes the day from 4 to 6. The two taps that follow arrive during the upgrade
        // and must not change the page.
        TapWhenShown(game, popup.diarysingledaymedalupgradebutton);
        game.Tap(popup.diarybackButton);
        game.Tap(popup.rainbowmedalsbutton);
        EXPECT_TRUE(popup.diaryshowingbigpage);
        EXPECT_TRUE(popup.diaryupgradedaybox->hidden());
        Skip(game, 3);
        EXPECT_EQ(GetDiaryDailyStatus(DateTime(2026, 12, 5)), 6);
        EXPECT_EQ(RainbowMedalsOwned, 1);
        EXPECT_EQ(popup.medalswarmhowmanylanded, 6);

        TapWhenShown(game, popup.diarysingledaymedalupgradebutton);
        game.Back();
        Skip(game, 3);
        EXPECT_EQ(GetDiaryDailyStatus(DateTime(2026, 12, 5)), 6) << "closing the diary calls the upgrade off";
        EXPECT_EQ(RainbowMedalsOwned, 1);
    });
}

TEST_F(DiaryTest, TheLastRainbowMedalLeavesThePanelSayingWhatIsLeft) {
    struct Case {
        int status;
        int upgraded;
        std::string_view says;
    };
    // Progress carries over from one Play to the next, so each case stores its own medal and
    // statuses. A day raised to 3 can still go higher, while 9 is the top; the button is dead in
    // both cases, but the text differs.
    for (const auto& [status, upgraded, says] :
         {Case{2, 3, "rainbowsneededmess"}, Case{7, 9, "alreadygoldmess"}}) {
        Play([&](Driver& game) {
            SetRainbowMedalsOwned(1);
            OpenDiary(game, 5, status);
            TapDay(game, 5);
            TapWhenShown(game, popup.diarysingledaymedalupgradebutton);
            Skip(game, 3);
            EXPECT_EQ(GetDiaryDailyStatus(DateTime(2026, 12, 5)), upgraded);
            EXPECT_EQ(RainbowMedalsOwned, 0);
            EXPECT_EQ(popup.diarysingledayupgradeformulatext->text(), TextHandler::GetString(says)) << status;
            EXPECT_FALSE(popup.diarysingledaymedalupgradebutton->touchable());
        });
    }
}

TEST_F(DiaryTest, APrizeIsPaidOnceWheneverTheDiaryIsLeft) {
    Play([](Driver& game) {
        OpenDiary(game, 11, 9);
        // Leaves the diary some time after the prize falls due, visits the store and comes back.
        // Gain spans the whole trip, so a prize paid on leaving or on reopening would be counted
        // too.
        const auto leaveAfter = [&](float seconds) {
            return Gain([&] {
                AwaitPrize(game);
                Skip(game, seconds);
                game.Back();
                game.Step(3);
                Open(game, STORE_MENU);
                EXPECT_TRUE(popup.xButton->touchable()) << "in the next popup";
                game.Tap(popup.xButton);
                game.Step(3);
                Open(game, SHOW_DIARY);
            });
        };
        EXPECT_EQ(leaveAfter(2), Purse{});
        // After 2 seconds the prize was still unpaid, so it fell due again on reopening. By 6.2
        // seconds it is paid, and the 12 seconds that follow must not pay it twice.
        EXPECT_EQ(leaveAfter(6.2f), (Purse{10, 0}));
        EXPECT_EQ(Gain([&] { Skip(game, 12); }), Purse{});
        EXPECT_EQ(popup.diaryprizegoaltext->text(), "62");
    });
}

TEST_F(DiaryTest, AGoldenMonthPaysThreePrizesAndFreesTheControls) {
    // Makes today the last of the month, so that none of the 31 days filled below lies in the
    // future.
    options.clock = DateTime(2026, 12, 31, 10);
    Play([](Driver& game) {
        OpenDiary(game, 31, 9);
        SetCoins(4500);
        EXPECT_EQ(Gain([&] { Skip(game, 45); }), (Purse{50, 250 + 500}));
        EXPECT_TRUE(popup.diaryprizeline->hidden());
        EXPECT_TRUE(popup.diaryleftbutton->touchable());
        EXPECT_TRUE(popup.xButton->touchable());
    });
}

}  // namespace
