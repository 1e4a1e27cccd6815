/*
 * Climbs a chain of forty clues made for these tests. Clues are numbered from the top, so the
 * climb starts on 39 and counts down to 0, while the progress box counts answers upwards. Each
 * Play is a launch of its own, and a second one in the same test carries on from what the first
 * saved.
 */
#include <algorithm>

#include "drive/solvers/events.h"
#include "game/event_test.h"
#include "play/climber/chain.h"
#include "play/grid.h"
#include "play/info.h"
#include "play/play_moves.h"
#include "play/titles.h"
#include "progress/currency.h"
#include "progress/event_progress.h"
#include "progress/words.h"

namespace {

namespace progress = PlayerProgress;
using namespace popup_test;

class ClimberTest : public EventTest {
protected:
    // Forty clues, with prizes of 30 and 200 coins.
    ClimberTest() { UseDataFile("ZEVK_Events", ClimberLine(0, 39) + "Reward\t30\t0\t200\t0\n"); }

    static void Climb(Driver& game, int clues) {
        for (int clue = 0; clue < clues; ++clue) AnswerClimberClue(game);
    }
};

TEST_F(ClimberTest, AClimbPaysEveryAnswerAndPrizeAndSurvivesARestart) {
    Play([](Driver& game) {
        TapEventButton(game, frontEnd.CrosswordClimberButton);
        EXPECT_EQ(grid.SpecialModeProgressBoxText->text(), "0/40");
        // Only the difference in coins is tested, so the balance that the player starts with does
        // not matter.
        const int coins = progress::Coins;
        Climb(game, 20);
        AwaitPopup(game, CROSSWORD_CLIMBER_SECTION_BEATEN);
        Press(game, 0);
        // Twenty answers at the usual reward, and the first prize of 30 on top.
        EXPECT_EQ(progress::Coins - coins, 20 * progress::RewardForFindingWord + 30);
    });
    Play([](Driver& game) {
        TapEventButton(game, frontEnd.CrosswordClimberButton);
        EXPECT_EQ(grid.SpecialModeProgressBoxText->text(), "20/40");
        // Read afresh after the restart, so the sum below holds just the last twenty answers and
        // the prize of 200.
        const int coins = progress::Coins;
        Solve(game);
        AwaitPopup(game, CROSSWORD_CLIMBER_FINAL_SECTION_BEATEN);
        TapWhenShown(game, popup.smallpanelcontinuebutton);
        EXPECT_EQ(progress::Coins - coins, 20 * progress::RewardForFindingWord + 200);
        // With the chain finished, the same button brings a notice and no new climb.
        TapEventButton(game, frontEnd.CrosswordClimberButton);
        EXPECT_EQ(Showing(), EVENT_COMPLETED);
    });
}

TEST_F(ClimberTest, TheIntroFliesToTheBigPrizeAndLeavesTheClimbAlone) {
    Play([](Driver& game) {
        TapEventButton(game, frontEnd.CrosswordClimberButton);
        // No prize stands below the chain's first clue.
        EXPECT_TRUE(grid.SpecialMiniPrize->hidden());
        const int coins = progress::Coins;
        // The view travels to clue 0 while the player's own clue must stay at 39, as checked
        // below.
        game.WaitUntil([] { return Grid::CurrentClimberClue() == 0; }, "the top of the chain");
        game.Wait(4);
        EXPECT_FALSE(grid.SpecialBigPrize->hidden());
        EXPECT_NEAR(grid.SpecialBigPrize->position().x, 0, 1);
        EXPECT_EQ(progress::CrosswordClimberClueOn, 39);
        EXPECT_EQ(progress::Coins, coins);
    });
}

TEST_F(ClimberTest, OnlyThePlayersOwnLettersCanBeTakenBack) {
    Play([](Driver& game) {
        TapEventButton(game, frontEnd.CrosswordClimberButton);
        Climb(game, 1);
        Dismiss(game);
        // The first place with a given letter and the first without one. When there is no given
        // letter the search yields the array's size, which the length check below turns into a
        // failure.
        const auto given = std::ranges::find(grid.answerlocked, true) - grid.answerlocked.begin();
        const auto own = std::ranges::find(grid.answerlocked, false) - grid.answerlocked.begin();
        // One answer up from 39.
        const Grid::ChainClue clue(38);
        ASSERT_LT(given, clue.length());
        game.Tap(grid.SpecialModeButtons[given]);
        EXPECT_EQ(grid.answergiven[given], clue.answer[given]);

        game.Tap(titles.answertile[0].answerbutton);
        EXPECT_EQ(grid.answergiven[own], titles.answertile[0].letter());
        game.Tap(grid.SpecialModeButtons[own]);
        EXPECT_EQ(grid.answergiven[own], Grid::kEmptyPlace);
        EXPECT_TRUE(titles.answertile[0].shown());
    });
}

TEST_F(ClimberTest, RevealedLettersFinishAWordAndClimbOneClue) {
    Play([](Driver& game) {
        TapEventButton(game, frontEnd.CrosswordClimberButton);
        Dismiss(game);
        // Cuts the intro short, so that IsClimberMoving below reports the climb and not the
        // flight.
        game.Tap(grid.playnowButton);
        game.Step(2);
        progress::SetCoins(1000);
        const int start = progress::CrosswordClimberClueOn;
        // Stops buying once the last letter has set off the climb. The bound keeps a hint that
        // reveals nothing from looping for ever.
        for (int taps = 0; taps < Grid::kMaxWordLength && !Grid::IsClimberMoving(); ++taps)
            BuyHint(game, info.RevealALetterButton);
        ASSERT_TRUE(Grid::IsClimberMoving());
        game.WaitUntil([] { return !Grid::IsClimberMoving(); }, "the climb to the next clue");
        EXPECT_EQ(progress::CrosswordClimberClueOn, start - 1);
        EXPECT_NE(Showing(), CROSSWORD_CLIMBER_FINAL_SECTION_BEATEN);
    });
}

}  // namespace
