/*
 * Plays the jigsaw events through whole launches of the game, from earning the pieces to the
 * payment. The calls of Play in one test share a player folder, so a second call is a restart that
 * finds the progress of the first. A piece goes from SWITCHED_OFF to IN_TRAY when it is awarded,
 * and to LOCKED_ON_BOARD when it is dragged to its place. The helpers follow that path: they award
 * pieces, open the board by its event button and measure what the reward page pays.
 */
#include "game/jigsaw/jigsaw.h"

#include <algorithm>

#include "data/event_state.h"
#include "data/packs.h"
#include "data/play_state.h"
#include "data/text_handler.h"
#include "drive/solvers/events.h"
#include "engine/date_time.h"
#include "engine/input.h"
#include "game/event_test.h"
#include "progress/currency.h"

namespace {

namespace progress = PlayerProgress;
using namespace popup_test;
using enum piecestatus;

class JigsawTest : public EventTest {
protected:
    // The reward is 50 coins.
    void UseSingleJigsaw() { UseDataFile("ZEVK_Events", JigsawLine(0) + "Reward\t250\t0\n"); }

    static int Count(piecestatus status) {
        return static_cast<int>(std::ranges::count(Jigsaw::CurrentPieces(), status));
    }

    // Each comes with a medal, as after a puzzle.
    static void Earn(Driver& game, int pieces) {
        Dismiss(game);
        for (int piece = 0; piece < pieces; ++piece) {
            Open(game, SHOW_MEDAL_AWARD);
            Dismiss(game);
        }
    }

    // Goes round the medal popups: it awards until AwardAJigsawPiece returns false, which means
    // that no running event has a piece left to give.
    static void OpenWithEveryPiece(Driver& game) {
        while (Jigsaw::AwardAJigsawPiece()) continue;
        TapEventButton(game, frontEnd.JigsawButton);
    }

    static int CoinsFromRewardPage(Driver& game) {
        AwaitPopup(game, SHOW_JIGSAW_REWARD);
        // Read while the page waits for input, so the difference holds what the press itself pays;
        // coins paid earlier would be missed.
        const int before = progress::Coins;
        Press(game, 0);
        EXPECT_EQ(example.gameStatus, Screen::START_MENU);
        return progress::Coins - before;
    }

    static void LeaveByPauseMenu(Driver& game) {
        game.Back();
        Press(game, 9);
        Press(game, 1);
    }
};

TEST_F(JigsawTest, ASingleJigsawIsEarnedPlacedAndPaidOnceAcrossARestart) {
    UseSingleJigsaw();
    Play([](Driver& game) {
        Earn(game, 7);
        TapEventButton(game, frontEnd.JigsawButton);
        for (int piece = 0; piece < 4; ++piece) DragJigsawPiece(game);
    });
    Play([](Driver& game) {
        Earn(game, 7);
        EXPECT_FALSE(Jigsaw::AwardAJigsawPiece());
        TapEventButton(game, frontEnd.JigsawButton);
        // Layout 0 has 15 pieces and one of them lies on the board from the start, so 7 + 7 medals
        // bring all the rest. With the 4 dragged before the restart, 5 are locked and 10 are in
        // the tray.
        EXPECT_EQ(Count(LOCKED_ON_BOARD), 5);
        EXPECT_EQ(Count(IN_TRAY), 10);
        Solve(game);
        game.Tap(jigsaw.okaybutton);
        EXPECT_EQ(CoinsFromRewardPage(game), 50);
    });
    Play([](Driver& game) {
        const int coins = progress::Coins;
        // Once paid, the event's button leads to the completed popup instead of the board, and the
        // balance must stay as it was.
        TapEventButton(game, frontEnd.JigsawButton);
        EXPECT_EQ(Showing(), EVENT_COMPLETED);
        EXPECT_EQ(progress::Coins, coins);
    });
}

TEST_F(JigsawTest, ThreeJigsawsFollowEachOtherAcrossRestarts) {
    UseDataFile("ZEVK_ThreeJigsawEvents", ThreeJigsawLines());
    // Layouts 1, 2 and 3 have 15, 16 and 16 pieces. One of each is on the board from the start,
    // which leaves 14, 15 and 15 to earn.
    const std::pair<int, int> piecesAndCoins[] = {{14, 10}, {15, 15}, {15, 150}};
    for (const auto& [pieces, coins] : piecesAndCoins) {
        // Five pieces come in a launch of their own, so the jigsaw can be finished only if they
        // were saved.
        Play([&](Driver& game) { Earn(game, 5); });
        Play([&](Driver& game) {
            Earn(game, pieces - 5);
            EXPECT_EQ(playState.NextPuzzleAction, Packs::JIGSAW);
            TapEventButton(game, frontEnd.ThreeJigsawButton);
            ASSERT_EQ(Showing(), THREEJIGSAWEVENT_EXPLAIN);
            TapWhenShown(game, popup.smallpanelcontinuebutton);
            Solve(game);
            game.Tap(jigsaw.okaybutton);
            EXPECT_EQ(CoinsFromRewardPage(game), coins);
        });
    }
    Play([](Driver& game) {
        TapEventButton(game, frontEnd.ThreeJigsawButton);
        EXPECT_EQ(Showing(), THREEJIGSAWEVENT_COMPLETED);
    });
}

TEST_F(JigsawTest, EveryLayoutCanBeCompleted) {
    const int pieceCounts[] = {15, 15, 16, 16, 34, 34, 34, 34, 51, 51, 51, 51};
    const engine::Vec2 screens[] = {{768, 1024}, {540, 960}, {450, 975}};
    std::string calendar;
    for (int layout = 0; layout < std::ssize(pieceCounts); ++layout) {
        SCOPED_TRACE(layout);
        UseDataFile("ZEVK_Events", calendar + JigsawLine(layout));
        // Each round puts one more bare line before the event, so layout 3 comes after three of
        // them. The new event thus has a place of its own in the calendar and does not inherit the
        // finished state of the last layout.
        calendar += "Event\n";
        options.width = screens[layout % 3].x;
        options.height = screens[layout % 3].y;
        Play([&](Driver& game) {
            OpenWithEveryPiece(game);
            Solve(game);
            EXPECT_EQ(Count(LOCKED_ON_BOARD), pieceCounts[layout]);
            EXPECT_TRUE(Jigsaw::IsJigsawComplete());
        });
    }
}

TEST_F(JigsawTest, APieceLocksOnlyWithinHalfABlockOfItsPlace) {
    UseSingleJigsaw();
    Play([](Driver& game) {
        OpenWithEveryPiece(game);
        // The offsets are in blocks. Piece 0 is already on the board, so piece 1 is the first in
        // the tray, and it must return there after each refused drop.
        for (const Vec2& off : {Vec2(-0.9f, 0), Vec2(0.6f, 0), Vec2(0, 1)}) {
            DragJigsawPiece(game, off);
            EXPECT_EQ(Jigsaw::CurrentPieces()[1], IN_TRAY);
        }
        // In a straight line this is about 0.57 of a block away, so the limit of a half holds for
        // each axis on its own and not for the distance.
        DragJigsawPiece(game, {0.4f, -0.4f});
        EXPECT_EQ(Jigsaw::CurrentPieces()[1], LOCKED_ON_BOARD);
    });
}

TEST_F(JigsawTest, TheArrowsReachEveryPieceAndNoEmptyPlace) {
    UseSingleJigsaw();
    Play([](Driver& game) {
        Earn(game, 4);
        TapEventButton(game, frontEnd.JigsawButton);
        EXPECT_TRUE(jigsaw.leftarrowbutton->hidden());
        game.Tap(jigsaw.rightarrowbutton);
        game.Wait(0.3f);
        EXPECT_FALSE(jigsaw.leftarrowbutton->hidden());
        EXPECT_TRUE(jigsaw.rightarrowbutton->hidden());
        // With pieces 1 to 4 in the tray, one step to the right brings piece 2 to the front. Once
        // it is locked the remaining three fit without scrolling, so the tray has to slide back to
        // 0.
        DragJigsawPiece(game);
        EXPECT_EQ(Jigsaw::CurrentPieces()[2], LOCKED_ON_BOARD);
        EXPECT_EQ(jigsaw.trayxco, 0);
    });
}

TEST_F(JigsawTest, TheRewardIsPaidHoweverTheBoardIsLeft) {
    UseSingleJigsaw();
    Play([](Driver& game) {
        OpenWithEveryPiece(game);
        Solve(game);
        LeaveByPauseMenu(game);
        EXPECT_EQ(CoinsFromRewardPage(game), 50);
    });

    // The bare lines take the first place in the calendar, so the new jigsaw is not mistaken for
    // the one that was just paid.
    UseDataFile("ZEVK_Events", "Event\nReward\n" + JigsawLine(0) + "Reward\t300\t0\n");
    Play([](Driver& game) {
        OpenWithEveryPiece(game);
        Solve(game);
    });
    // The event is over by now and its board was solved but never left, so the reward page has to
    // come up by itself at the start, and only once.
    options.clock = {2027, 4, 1};
    Play([](Driver& game) {
        EXPECT_EQ(CoinsFromRewardPage(game), 60);
        game.Wait(2);
        EXPECT_NE(Showing(), SHOW_JIGSAW_REWARD);
    });
}

TEST_F(JigsawTest, APieceInHandWhenTheBoardIsLeftIsBackInTheTray) {
    UseSingleJigsaw();
    Play([](Driver& game) {
        OpenWithEveryPiece(game);
        engine::input::QueuePress(0, example.referenceCamera->WorldToScreen(Jigsaw::SlotPosition(0)));
        game.Step(5);
        ASSERT_EQ(jigsaw.piecemoving, 1);
        game.Back();
        // The finger lifts only after the pause menu has opened, away from the board, so the piece
        // is never dropped in the usual way.
        engine::input::QueueRelease(0, {1, 1});
        Press(game, 9);
        Press(game, 1);
        TapEventButton(game, frontEnd.JigsawButton);
        // All but the piece that is on the board from the start; the held one must be neither lost
        // nor locked.
        EXPECT_EQ(Count(IN_TRAY), 14);
        Solve(game);
        EXPECT_TRUE(Jigsaw::IsJigsawComplete());
    });
}

// The award's clock runs at 1.5 a second, and at 0.5 while the last piece of a three-jigsaw event's jigsaw
// stands over the veil; the small picture slides in from 635 and ends at 560.
TEST_F(JigsawTest, TheLastPieceOfAJigsawIsAnnouncedSlowlyAndSuggestsTheJigsaw) {
    UseDataFile("ZEVK_ThreeJigsawEvents", ThreeJigsawLines());
    Play([](Driver& game) {
        // A reference, so that the waits below see the running value and not a copy.
        const float& clock = frontEnd.controljigsawpiecewonamnimcount;
        const auto award = [&](std::string_view key, float speed) {
            Open(game, SHOW_MEDAL_AWARD);
            game.WaitUntil([&] { return clock >= 0.25f; }, "the piece");
            EXPECT_EQ(frontEnd.MedalRunPanelText->text(), TextHandler::GetString(key));
            EXPECT_NEAR(frontEnd.jigsawpicforaward->localPositionX(), 635, 5);
            game.WaitUntil([&] { return clock >= 1.1f; }, "the landing");
            // The speed is the clock's gain over one second from here: at 1.5 it goes from about
            // 1.1 to 2.6, at 0.5 to about 1.6.
            const float landed = clock;
            game.Wait(1);
            EXPECT_NEAR(clock - landed, speed, 0.05f) << key;
            game.WaitUntil([&] { return clock == 0; }, "the end of the award");
            EXPECT_EQ(frontEnd.jigsawpicforaward->localPositionX(), 560);
            EXPECT_TRUE(frontEnd.MedalRunFade->hidden());
            Dismiss(game);
        };
        Dismiss(game);
        award("wonjigsawpieceMess", 1.5f);
        EXPECT_NE(playState.NextPuzzleAction, Packs::JIGSAW);

        while (std::ranges::count(Jigsaw::CurrentPieces(), SWITCHED_OFF) > 1) Jigsaw::AwardAJigsawPiece();
        // A single piece is still switched off, so this medal brings the last one, which changes
        // the text and the speed and makes the jigsaw the next suggestion.
        award("wonjlastjigsawpieceMess", 0.5f);
        EXPECT_EQ(playState.NextPuzzleAction, Packs::JIGSAW);
    });
}

TEST_F(JigsawTest, AMedalGivesOnePieceToEachRunningEvent) {
    UseSingleJigsaw();
    UseDataFile("ZEVK_ThreeJigsawEvents", ThreeJigsawLines());
    Play([](Driver& game) {
        Earn(game, 2);
        EXPECT_EQ(std::ranges::count(eventState.PieceStatus, IN_TRAY), 2);
        EXPECT_EQ(std::ranges::count(eventState.ThreeJigsawPieceStatus, IN_TRAY), 2);
        // This is the very moment at which kPeriod ends, and it no longer belongs to the event.
        engine::SimulateWallClock({2027, 3, 5, 18});
        EXPECT_FALSE(Jigsaw::AwardAJigsawPiece());
    });
}

}  // namespace
