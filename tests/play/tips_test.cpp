#include <algorithm>

#include "data/packs.h"
#include "data/session_state.h"
#include "game/example.h"
#include "game/tutorials.h"
#include "play/play_moves.h"
#include "progress/puzzle_status.h"

namespace {

using Tutorials::tutorialid;

bool IsTipShowing(tutorialid id) {
    return tutorials.doingTutorial && tutorials.tutorialID == id;
}

// Places the right letter in the selected word's next empty square.
void PlaceOneLetter(Driver& game) {
    const std::vector<int> squares = Grid::SelectedSquares();
    const int square = *std::ranges::find_if(squares, [](int square) {
        return !Grid::IsSquareSolved(square) && grid.answergiven[Grid::PlaceInSelectedWord(square)] == '*';
    });
    const char wanted = static_cast<char>(grid.tile[square].letter);
    game.Tap(std::ranges::find_if(titles.answertile, [&](const auto& tile) {
                 return tile.shown() && tile.letter() == wanted;
             })->answerbutton);
}

void SpellSelectedWord(Driver& game) {
    const auto unsolved = std::ranges::count_if(Grid::SelectedSquares(), [](int square) {
        return !Grid::IsSquareSolved(square) && grid.answergiven[Grid::PlaceInSelectedWord(square)] == '*';
    });
    for (auto left = unsolved; left > 0; --left) PlaceOneLetter(game);
}

int FirstOpenSquare() {
    for (int square = 0;; ++square) {
        if (!grid.tile[square].isBlock()) return square;
    }
}

// A tap on a block leaves no word selected.
void TapABlock(Driver& game) {
    for (int square = Grid::ActiveGeometry().squareCount() - 1; square >= 0; --square) {
        if (grid.tile[square].isBlock()) return game.Tap(grid.tile[square].textback);
    }
    throw DriveError("the grid has no block");
}

class Tips : public GameTest {};

// The next clue is chosen as soon as a word is found. A tip would lock its tiles, so it waits until no word
// is selected.
TEST_F(Tips, TheFirstWordsTipWaitsUntilNoWordIsSelected) {
    Play([](Driver& game) {
        OpenQuietly(game, Packs::RARURIZ1, PlayerProgress::FirstSection);
        SpellSelectedWord(game);
        ASSERT_NE(grid.starthighlightedLetter, Grid::kNoSquare) << "the next clue";
        game.Wait(3);
        EXPECT_FALSE(tutorials.doingTutorial);

        TapABlock(game);
        ASSERT_EQ(grid.starthighlightedLetter, Grid::kNoSquare);
        game.Wait(1.5f);
        ASSERT_TRUE(IsTipShowing(Tutorials::WIN_COINS1));
        game.Tap(tutorials.xButton);
        game.Wait(1);
        EXPECT_FALSE(tutorials.doingTutorial);

        EXPECT_EQ(grid.starthighlightedLetter, Grid::kNoSquare);
        game.Tap(grid.tile[FirstOpenSquare()].textback);
        EXPECT_NE(grid.starthighlightedLetter, Grid::kNoSquare) << "the grid takes taps again";
    });
}

// The back key closes a tip on its way: in a puzzle it opens the pause menu, and on the map it goes on to the
// start menu in the same press.
TEST_F(Tips, TheBackKeyClosesTheTipAndDoesWhatItDoesOnThatScreen) {
    Play([](Driver& game) {
        OpenQuietly(game, Packs::RARURIZ1, PlayerProgress::FirstSection);
        sessionState.lessonUserData[Tutorials::WIN_COINS1] = 1;
        TapABlock(game);
        game.Wait(1.5f);
        ASSERT_TRUE(IsTipShowing(Tutorials::WIN_COINS1));
        game.Back();
        game.Wait(1);
        EXPECT_FALSE(tutorials.doingTutorial);
        EXPECT_TRUE(popup.doingPopup) << "the pause menu";
        game.Back();
        game.Wait(1);

        OpenMap(game, Packs::RARURIZ1);
        SettleOnMap(game);
        game.WaitUntil([] { return IsTipShowing(Tutorials::MAP_VIEW_NAVIGATION); }, "the map's tip", 30);
        game.Back();
        game.Wait(2);
        EXPECT_FALSE(tutorials.doingTutorial);
        EXPECT_EQ(example.gameStatus, Screen::START_MENU);
    });
}

}  // namespace
