#include <algorithm>

#include "data/session_state.h"
#include "game/example.h"
#include "game/tutorials.h"
#include "play/play_moves.h"

namespace {

using Tutorials::tutorialid;

bool IsTipShowing(tutorialid id) {
    return tutorials.doingTutorial && tutorials.tutorialID == id;
}

int ShownTiles() {
    return std::ranges::count_if(titles.answertile, &Titles::AnswerTiles::shown);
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

class Tips : public GameTest {};

// The next clue is chosen as soon as a word is found, so a word is nearly always selected.
TEST_F(Tips, TheFirstWordsTipComesWhileTheNextWordIsUntouched) {
    Play([](Driver& game) {
        OpenQuietly(game, Packs::RARURIZ1, PlayerProgress::FirstSection);
        SpellSelectedWord(game);
        ASSERT_NE(grid.starthighlightedLetter, Grid::kNoSquare) << "the next clue";
        game.Wait(1.5f);
        ASSERT_TRUE(IsTipShowing(Tutorials::WIN_COINS1));

        game.Tap(tutorials.xButton);
        game.Wait(1);
        EXPECT_FALSE(tutorials.doingTutorial);
        EXPECT_EQ(grid.starthighlightedLetter, Grid::kNoSquare);
        EXPECT_EQ(ShownTiles(), 0) << "no tile is left that takes no letter";
    });
}

TEST_F(Tips, WaitUntilTheWordBegunIsEmptiedAgain) {
    Play([](Driver& game) {
        OpenQuietly(game, Packs::RARURIZ1, PlayerProgress::FirstSection);
        PlaceOneLetter(game);
        sessionState.lessonUserData[Tutorials::WIN_COINS1] = 1;
        game.Wait(3);
        EXPECT_FALSE(tutorials.doingTutorial);

        const std::vector<int> squares = Grid::SelectedSquares();
        game.Tap(grid.tile[*std::ranges::find_if_not(squares, Grid::IsSquareSolved)].textback);
        game.Wait(1.5f);
        EXPECT_TRUE(IsTipShowing(Tutorials::WIN_COINS1));
    });
}

// The back key closes a tip on its way: in a puzzle it opens the pause menu, and on the map it goes on to the
// start menu in the same press.
TEST_F(Tips, TheBackKeyClosesTheTipAndDoesWhatItDoesOnThatScreen) {
    Play([](Driver& game) {
        OpenQuietly(game, Packs::RARURIZ1, PlayerProgress::FirstSection);
        PlaceOneLetter(game);
        sessionState.lessonUserData[Tutorials::WIN_COINS1] = 1;
        game.Tap(grid.tile[Grid::SelectedSquares().front()].textback);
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
