/*
 * Solves a word grid one tap at a time, reading the game's state afresh before each tap, so it can
 * start from a half-filled grid. Each turn works on the selected word. When that needs nothing
 * more, the turn taps the first unsolved square instead, to select a word through it.
 */
#include "drive/solvers/solvers.h"
#include "play/grid.h"
#include "play/titles.h"

namespace {

// Limits the turns, so that a grid which ignores its taps ends in an error and not in an endless
// loop.
constexpr int kMostTaps = 600;

int FirstUnsolvedSquare() {
    for (int square = 0; square < Grid::ActiveGeometry().squareCount(); ++square) {
        if (!grid.tile[square].isBlock() && !Grid::IsSquareSolved(square)) return square;
    }
    return Grid::kNoSquare;
}

// Throws when no shown tile fits, so the result is never null and can be tapped unchecked.
const NuiButton* ShownTileWith(char16_t letter) {
    for (const Titles::AnswerTiles& tile : titles.answertile) {
        if (tile.shown() && tile.letter() == letter) return tile.answerbutton;
    }
    throw DriveError("the pool lacks a letter that the word needs");
}

// Takes a wrong letter back, or else places the next right one. False when the selection needs neither.
bool WorkOnSelectedWord(Driver& driver) {
    const Grid::gridTile* nextEmpty = nullptr;
    // The walk goes on past the first gap, because a wrong letter anywhere in the word comes
    // before filling. For CAT given as a gap, O and T, the O is taken back first.
    for (const int square : Grid::SelectedSquares()) {
        if (Grid::IsSquareSolved(square)) continue;
        const Grid::gridTile& tile = grid.tile[square];
        // Given letters are stored by place in the selected word, not by square.
        const char given = grid.answergiven[Grid::PlaceInSelectedWord(square)];
        if (given == Grid::kEmptyPlace) {
            if (!nextEmpty) nextEmpty = &tile;
        } else if (given != tile.letter) {
            driver.Tap(tile.textback);
            return true;
        }
    }
    if (nextEmpty) driver.Tap(ShownTileWith(nextEmpty->letter));
    return nextEmpty != nullptr;
}

}  // namespace

void SolveCrossword(Driver& driver) {
    for (int taps = 0; FirstUnsolvedSquare() != Grid::kNoSquare; ++taps) {
        if (taps == kMostTaps) throw DriveError("the crossword does not take its answers");
        Dismiss(driver);
        // Asked again in case the grid became solved during Dismiss. Otherwise kNoSquare would be
        // used as an index below.
        if (FirstUnsolvedSquare() == Grid::kNoSquare) return;
        if (!WorkOnSelectedWord(driver)) driver.Tap(grid.tile[FirstUnsolvedSquare()].textback);
    }
}
