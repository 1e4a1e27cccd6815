/*
 * Gives the active puzzle a few opening letters in the way its family needs. InitiateQuickStart
 * records the use and then picks the routine by family. Families without a routine of their own
 * take the crossword path: getGridLetters runs first, RV then reads the letters and blocks in
 * grid.tile and solves the first squares of the words, and last the first empty clue is
 * highlighted.
 */
#include "play/hints/quick_start.h"

#include "data/packs.h"
#include "play/grid.h"
#include "progress/hints.h"
#include "progress/letter_states.h"
#include "progress/solved_cells.h"

namespace Grid {
namespace {

// In the units of LetterEmergeTimers.
constexpr float kFirstDelay = 3;
constexpr float kDelayStep = 0.5f;

// The first square of the across word through that square or, where there is none, of the down word.
int FirstSquareOfWord(int square) {
    const Geometry& window = ActiveGeometry();
    // The column test comes first, so that the leftmost square of a row does not look at the last
    // square of the row above.
    const auto hasLeft = [&](int at) { return window.ColumnOf(at) > 0 && !grid.tile[at - 1].isBlock(); };
    const bool hasRight = window.ColumnOf(square) < window.columns - 1 && !grid.tile[square + 1].isBlock();
    if (hasRight || hasLeft(square)) {
        while (hasLeft(square)) --square;
    } else {
        // Reached when there is no open square on either side. In a window 15 columns wide, square
        // 32 steps to 17 and then to 2, unless a block stops it sooner.
        while (window.RowOf(square) > 0 && !grid.tile[square - window.columns].isBlock())
            square -= window.columns;
    }
    return square;
}

}  // namespace

void RV() {
    const Geometry& window = ActiveGeometry();
    float delay = kFirstDelay;
    for (int square = 0; square < window.squareCount(); ++square) {
        if (grid.tile[square].isBlock()) continue;
        const int first = FirstSquareOfWord(square);
        // The squares of one word lead to the same first square, and a first square that is
        // already solved neither emerges again nor uses up a delay.
        if (IsSquareSolved(first)) continue;
        grid.tile[first].ShowGlyph(grid.tile[first].letter);
        PlayerProgress::SetSolvedGridStatus(CellOf(first), 1, window.ColumnOf(first), window.RowOf(first),
                                            window.columns, delay);
        // The letters emerge at 3, 3.5, 4 and so on, counted over the squares filled here.
        delay += kDelayStep;
    }
    PlayerProgress::SaveCurrentPuzzle();
}

void InitiateQuickStart() {
    PlayerProgress::SetUsedQuickStart();
    const Packs pack = packState.puzzleplaying;
    switch (ActiveFamily()) {
        case PackFamily::Codewords: return CodeWordsQuickStart(pack);
        case PackFamily::WordSlide: return WordSlideGeneralQuickStart(pack);
        case PackFamily::Quotefalls: return QuotefallsQuickStart(pack);
        case PackFamily::Cryptograms: return CryptogramsQuickStart(pack);
        case PackFamily::SevenWords:
            return PlayerProgress::SetSevenWordsQuickstartLetters(playState.validGrids[0], pack);
        default:
            getGridLetters();
            RV();
            highlightfirstemptyclue();
    }
}

}  // namespace Grid
