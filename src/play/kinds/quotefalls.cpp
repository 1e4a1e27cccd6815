/*
 * Turns taps on a quotefall into letters moved between the clue squares and the quotation. A tap
 * becomes a square and is paired with the square tapped before it; if the two fit, the letter is
 * stored and its clue hidden. Squares 0 to 74 are clues, and cell n of the quotation is square n +
 * 75. Which clues are used up is read from the grid's tiles themselves, so Solve and GiveBack need
 * the grid to be showing this puzzle.
 */
#include "play/kinds/quotefalls.h"

#include <algorithm>

#include "data/packs.h"
#include "data/text_data_creator.h"
#include "game/example.h"
#include "game/sfx.h"
#include "play/grid.h"
#include "play/info.h"
#include "play/titles.h"
#include "progress/letter_states.h"
#include "progress/pack_record.h"

namespace {

using namespace PlayerProgress;
using Grid::kNoSquare;
using Grid::kQuotefallCells;
using TextDataCreator::quoteColumns;
using TextDataCreator::quoteRows;

// Stored in a cell whose letter is taken away. Like the 0 that a replay stores, it is not a
// capital, so IsEmpty holds.
constexpr int kEmptied = ' ';

// The current puzzle's cells, and the clue squares above them.
struct Quotefall {
    Packs pack = Packs::NONE;
    // Read once, on construction, so a Quotefall must not outlive a change of section.
    int section = playState.validGrids[0];

    char Answer(int cell) const {
        return TextDataCreator::QuotefallsGeneralGetLetterAtNumber(section, cell, pack);
    }
    int Letter(int cell) const { return GetQuotefallsGeneralSolvedLettersStatus(section, cell, pack); }
    bool IsLocked(int cell) const {
        return GetQuotefallsGeneralSolvedLettersLockedStatus(section, cell, pack);
    }
    // Cells whose answer is no capital count as filled from the start, so the searches pass over
    // them.
    bool IsEmpty(int cell) const { return IsCapital(Answer(cell)) && !IsCapital(Letter(cell)); }

    // Saves, and so may complete the puzzle.
    void Store(int cell, int letter, int marks = 0) const {
        // The marks go first, so they are in place when the letter is stored. The default of 0
        // clears a lock or a wrong mark.
        SetQuotefallsGeneralSolvedLettersLockedStatus(section, cell, marks, pack);
        QuotefallGeneralSetSolvedLettersStatus(section, cell % quoteColumns, cell / quoteColumns, letter,
                                               pack);
    }

    // Switches the first such letter above the cell on or off. False when there is none to switch.
    static bool ShowClue(int cell, int letter, bool shown) {
        // Walks the cell's column through the clue half: cell 37 gives squares 7, 22, 37, 52 and
        // 67. Copies already in the wanted state are skipped, so with two equal letters each call
        // switches just one.
        for (int square = cell % quoteColumns; square < kQuotefallCells; square += quoteColumns) {
            Grid::gridTile& clue = grid.tile[square];
            if (clue.letter != letter || clue.textback->active() == shown) continue;
            clue.SetShown(shown);
            return true;
        }
        return false;
    }

    void GiveBack(int cell) const {
        if (!IsCapital(Letter(cell))) return;
        ShowClue(cell, Letter(cell), true);
        Store(cell, kEmptied);
    }

    // Takes the right letter from the clues, or else from a cell of the column where it is wrong.
    void Solve(int cell) const {
        // Done first so that a letter already here, even the right one, is back among the clues
        // before the search.
        GiveBack(cell);
        const char letter = Answer(cell);
        if (!ShowClue(cell, letter, false)) {
            for (int other = cell % quoteColumns; other < kQuotefallCells; other += quoteColumns) {
                if (Letter(other) != letter || Answer(other) == letter) continue;
                // Not GiveBack: the clue stays hidden, because its letter moves straight into the
                // solved cell.
                Store(other, kEmptied);
                break;
            }
        }
        Store(cell, letter, MarkLocked);
    }

    // In reading order, round the end; -1 when the quotation is full.
    int FirstEmptyCellFrom(int start) const {
        for (int step = 0; step < kQuotefallCells; ++step) {
            // The remainder lets callers pass cell + 1 even for the last cell: 74 + 1 wraps to 0.
            const int cell = (start + step) % kQuotefallCells;
            if (IsEmpty(cell)) return cell;
        }
        return -1;
    }
};

bool IsClue(int square) {
    return square < kQuotefallCells;
}

// kNoSquare above the clues, between the two halves and below the quotation.
int SquareUnder(Vec2 touch, Vec2 steps) {
    const Vec2 pitch = steps * (13.f / quoteColumns);
    // Rows count downwards: 0 to 5 are clues, 5 to 6 the gap and 6 to 11 the quotation, which the
    // subtraction below moves up to 5 to 10.
    float row = 7.5f - (touch.y - 40) / pitch.y - 3.15f + ByScreen(0.f, 0.1f, 0.15f);
    constexpr float kJustUnder = 0.001f;
    if (row < 0 || (row > quoteRows && row < quoteRows + 1)) return kNoSquare;
    if (row > quoteRows - kJustUnder) row -= 1;
    if (row > 2 * quoteRows - kJustUnder) return kNoSquare;
    const int column = std::clamp(engine::ToInt(touch.x / pitch.x + 7.5f), 0, quoteColumns - 1);
    return column + engine::ToInt(row) * quoteColumns;
}

// Moves a letter down when the two taps were on a clue and an open cell of one column. Answers the square to
// select.
int AfterTaps(int previous, int square, const Quotefall& puzzle) {
    if (previous == kNoSquare || previous % quoteColumns != square % quoteColumns ||
        IsClue(previous) == IsClue(square))
        return square;
    // Clues have the lower numbers, so the order of the taps does not matter: 7 and 97, both in
    // column 7, give clue 7 and cell 22.
    Grid::gridTile& clue = grid.tile[std::min(previous, square)];
    const int cell = std::max(previous, square) - kQuotefallCells;
    if (!clue.textback->active() || puzzle.IsLocked(cell) || !IsCapital(puzzle.Answer(cell))) return square;

    // Must come before Store, since it returns the letter that the cell holds now and then empties
    // the cell.
    puzzle.GiveBack(cell);
    clue.SetShown(false);
    puzzle.Store(cell, clue.letter);
    Grid::getGridLetters();
    // The next open cell becomes the selection, so a single tap on a clue of its column fills it.
    const int next = puzzle.FirstEmptyCellFrom(cell + 1);
    return next == -1 ? kNoSquare : next + kQuotefallCells;
}

void Select(int square) {
    grid.lastinitialhighlightedLetter = square;
    Grid::SelectOneSquare(square);
}

}  // namespace

void Grid::AttemptToStartAnsweringQuotefalls(float pos_x, float pos_y, float xStep, float yStep,
                                             int forcedinxpos, int forcedinypos, Packs packid) {
    const bool forced = forcedinxpos != -1 && forcedinypos != -1;
    const int square =
        forced ? forcedinxpos + forcedinypos * quoteColumns : SquareUnder({pos_x, pos_y}, {xStep, yStep});
    const int previous = grid.lastinitialhighlightedLetter;
    if (square == kNoSquare) return;
    if (!forced) grid.currenttouchpos = {pos_x, pos_y};

    const Quotefall puzzle{packid};
    const int cell = square - kQuotefallCells;
    if (!IsClue(square) && !IsCapital(puzzle.Answer(cell))) return Select(kNoSquare);

    if (grid.tile[square].isBlock() || !grid.tile[square].textsprite->active()) {
        Select(previous);
        return FindAllQuotefallGeneralSquares();
    }
    if (square != previous) {
        Titles::setPuzzleTitleString("");
    } else if (!IsClue(square) && !puzzle.IsLocked(cell)) {
        // A second tap on the same open cell takes its letter back up. AfterTaps then just keeps
        // the cell selected.
        puzzle.GiveBack(cell);
        getGridLetters();
    }
    if (!forced) Sfx::Play("selectletter");
    Select(AfterTaps(previous, square, puzzle));
    FindAllQuotefallGeneralSquares();
}

void Grid::FindAllQuotefallGeneralSquares() {
    const int square = grid.starthighlightedLetter;
    if (square == kNoSquare) return;
    Titles::bringOnAnswerTiles(IsClue(square) ? 1 : 2);
    // The same column in the other half: square 7 gives 82 to 142, square 97 gives 7 to 67.
    const int top = square % quoteColumns + (IsClue(square) ? kQuotefallCells : 0);
    for (int row = 0; row < quoteRows; ++row)
        grid.tile[top + row * quoteColumns].colstate = ColourRequest::Selected;
}

void Grid::QuotefallsQuickStart(Packs packid) {
    const Quotefall puzzle{packid};
    for (int given = 0; given < kQuickStartLetters; ++given) {
        const int column = TextDataCreator::GetIntRandomRange(1, quoteColumns);
        const int row = TextDataCreator::GetIntRandomRange(1, 3);
        const int cell = puzzle.FirstEmptyCellFrom(column + row * quoteColumns);
        if (cell != -1) puzzle.Solve(cell);
    }
    getGridLetters();
    Select(kNoSquare);
    SetGridFullView();
}

namespace Titles {

void ReplayForQuotefalls(Packs packid) {
    const Quotefall puzzle{packid};
    for (int cell = 0; cell < kQuotefallCells; ++cell) {
        const int entry = IsCapital(puzzle.Answer(cell)) ? 0 : QuotefallNoLetter;
        ZeroQuotefallsGeneralSolvedLettersStatus(puzzle.section, cell, entry, packid);
    }
}

bool BinForQuotefalls(Packs packid) {
    const Quotefall puzzle{packid};
    bool anyWrong = false;
    for (int cell = 0; cell < kQuotefallCells; ++cell) {
        if (!IsCapital(puzzle.Letter(cell)) || puzzle.Letter(cell) == puzzle.Answer(cell)) continue;
        // The wrong letter stays in its cell and is only marked; the next Store there replaces the
        // mark.
        SetQuotefallsGeneralSolvedLettersLockedStatus(puzzle.section, cell, MarkWrong, packid);
        anyWrong = true;
    }
    return anyWrong;
}

bool RevealALetterForQuotefalls(Packs packid) {
    const Quotefall puzzle{packid};
    const int cell = grid.starthighlightedLetter - kQuotefallCells;
    if (cell < 0 || puzzle.IsLocked(cell) || !IsCapital(puzzle.Answer(cell))) return false;

    puzzle.Solve(cell);
    Grid::getGridLetters();
    Select(kNoSquare);
    Grid::SetGridFullView();

    // In a full quotation the selection stays, and with it the button that checks the letters.
    const int next = puzzle.FirstEmptyCellFrom(cell + 1);
    const int square = kQuotefallCells + (next != -1 ? next : cell);
    Grid::SelectAt(square % quoteColumns, square / quoteColumns);
    grid.oldstarthighlightedLetter = grid.starthighlightedLetter;
    return true;
}

}  // namespace Titles
