/*
 * Runs word slides, in which letters on the border of a square board slide into the cells inside
 * it. A tap becomes a square; a border letter and an open cell in one line, tapped in either
 * order, make a slide that is stored, redrawn and, on a full board, checked. What is stored for a
 * slot is the number of the border square, not the letter, so equal letters stay distinct. Checks
 * for wrong letters need WorkOutSolution first.
 */
#include "play/kinds/word_slides.h"

#include <algorithm>
#include <ranges>

#include "data/packs.h"
#include "data/text_data_creator.h"
#include "game/sfx.h"
#include "play/grid.h"
#include "play/titles.h"
#include "progress/letter_states.h"
#include "progress/puzzle_tables.h"
#include "progress/solved_cells.h"

namespace {

using namespace PlayerProgress;
using Grid::kNoSquare;

constexpr int kSide = TextDataCreator::wordSlideBoardSide;
constexpr int kLast = kSide - 1;
constexpr auto kSlots = std::views::iota(0, WordSlideSlots);
// Two swapped letters are hard to spot, so they are pointed out.
constexpr int kErrorsMarkedForFree = 2;

int Section() {
    return playState.validGrids[0];
}

int ColumnOf(int square) {
    return square % kSide;
}

int RowOf(int square) {
    return square / kSide;
}

bool IsInner(int line) {
    return line > 0 && line < kLast;
}

bool IsCell(int square) {
    return IsInner(ColumnOf(square)) && IsInner(RowOf(square));
}

// For cells only. Row 1, column 1 is slot 0, and the slots run along the rows without the border.
int SlotOf(int square) {
    return ColumnOf(square) - 1 + (RowOf(square) - 1) * TextDataCreator::wordSlideInnerSide;
}

// The border square whose letter is in the slot, or 0.
int TileIn(int slot) {
    // 0 can stand for an empty slot because square 0 is a corner, in line with no cell.
    return GetSolvedGridStatus(Section() * WordSlideSlots + slot);
}

// Saves, and so may complete the puzzle.
void Store(int square, int tile, int marks, Packs pack) {
    SetWordslideGeneralSolvedorWrongStatus(Section(), SlotOf(square), marks, pack);
    WordslideGeneralSetSolvedLettersStatus(Section(), ColumnOf(square) - 1, RowOf(square) - 1, tile, pack);
}

void Solve(int square, Packs pack) {
    const int tile = TextDataCreator::WordSlideGeneralFindSolvedLetterForACell(
        Section(), ColumnOf(square) - 1, RowOf(square) - 1, pack);
    // A border letter belongs in one cell at a time, so it leaves the cell it is in now. This goes
    // before Store, or it would take away the letter just placed.
    WordSlideGeneralRemoveThisFromAnswer(Section(), tile, pack);
    Store(square, tile, WordSlideMarkRight, pack);
}

// WordSlideGeneralIsAnswerWrong compares with the solution that was worked out last.
void WorkOutSolution(Packs pack) {
    // Called for that effect alone; the letter it returns is dropped.
    TextDataCreator::WordSlideGeneralFindSolvedLetterForACell(Section(), 0, 0, pack);
}

bool HoldsWrongLetter(int slot) {
    // An empty slot is not wrong, whatever the comparison says.
    return TileIn(slot) != 0 && TextDataCreator::WordSlideGeneralIsAnswerWrong(Section(), slot);
}

void Redraw() {
    Grid::getGridLetters();
    Grid::wordslideswitchonoffsideletters();
}

void ClearSelection() {
    grid.lastinitialhighlightedLetter = kNoSquare;
    Grid::SelectOneSquare(kNoSquare);
}

bool InLine(int a, int b) {
    return ColumnOf(a) == ColumnOf(b) || RowOf(a) == RowOf(b);
}

// The cells that a border letter can reach, or the border letters that can reach a cell.
void MarkPartners(int square) {
    for (int other = 0; other < kSide * kSide; ++other) {
        // Partners are of opposite kinds, one on the border and one inside.
        if (IsCell(other) != IsCell(square) && InLine(other, square))
            grid.tile[other].colstate = Grid::ColourRequest::Selected;
    }
}

void Slide(int border, int cell, Packs pack) {
    if (!Grid::IsOpenWordSlideCell(cell, pack) || !grid.tile[border].textback->active()) return;
    // Replaces any letter that the open cell held, and clears its mark.
    Store(cell, border, 0, pack);
    Redraw();
    Grid::WordSlideGeneralSeeIfFilledAndMarkErrors(pack);
}

int SquareUnder(Vec2 touch, Vec2 steps) {
    const Vec2 pitch = steps * (13.f / kSide);
    const int column = engine::ToInt(kSide / 2.f + touch.x / pitch.x);
    const int row = engine::ToInt(kSide / 2.f - (touch.y - 40) / pitch.y);
    // A touch outside the board counts for the nearest border square, so this never answers
    // kNoSquare.
    return std::clamp(column, 0, kLast) + std::clamp(row, 0, kLast) * kSide;
}

}  // namespace

bool Grid::IsOpenWordSlideCell(int square, Packs packid) {
    // A mark for a right letter closes the cell; one for a wrong letter leaves it open.
    return IsCell(square) && !grid.tile[square].isBlock() &&
           GetWordslideGeneralSolvedorWrongStatus(Section(), SlotOf(square), packid) != WordSlideMarkRight;
}

void Grid::AttemptToStartAnsweringWordslide(float pos_x, float pos_y, float xStep, float yStep,
                                            int forcedinxpos, int forcedinypos, Packs packid) {
    const int square = SquareUnder({pos_x, pos_y}, {xStep, yStep});
    // Read before ClearSelection, which resets it.
    const int previous = grid.lastinitialhighlightedLetter;
    grid.currenttouchpos = {pos_x, pos_y};
    ClearSelection();
    const bool shown = !grid.tile[square].isBlock() && grid.tile[square].textsprite->active();
    if (shown) SelectOneSquare(square);
    Titles::bringOnAnswerTiles(IsCell(square) ? 1 : 0);
    if (!shown) return;

    // The prompt to begin goes once the player has, as in quotefalls.
    Titles::setPuzzleTitleString("");
    // The forced coordinates only silence the tap here; the square comes from pos_x and pos_y.
    if (forcedinxpos == -1 || forcedinypos == -1) Sfx::Play("selectletter");
    grid.tile[square].colstate = ColourRequest::Selected;
    // After a slide nothing is remembered, so the next tap starts a new pair.
    if (previous != kNoSquare && IsCell(previous) != IsCell(square) && InLine(previous, square))
        return IsCell(square) ? Slide(previous, square, packid) : Slide(square, previous, packid);

    if (square == previous && IsOpenWordSlideCell(square, packid)) {
        // A second tap on an open cell empties it, and this tap is not remembered either.
        Store(square, 0, 0, packid);
        Redraw();
    } else {
        grid.lastinitialhighlightedLetter = square;
    }
    MarkPartners(square);
}

void Grid::WordSlideGeneralSeeIfFilledAndMarkErrors(Packs packid) {
    if (GetWordSlideGeneralLettersAssigned(Section(), packid) !=
        TextDataCreator::GetSizeOfWordSlideGeneralPuzzle(Section()))
        return;
    WorkOutSolution(packid);
    // Exactly two: a full board with three wrong letters is left unmarked.
    if (std::ranges::count_if(kSlots, HoldsWrongLetter) == kErrorsMarkedForFree)
        Titles::BinUnwantedLetters(false);
}

// Each search runs down the columns from a random cell.
void Grid::WordSlideGeneralQuickStart(Packs packid) {
    for (int given = 0; given < kQuickStartLetters; ++given) {
        const int row = TextDataCreator::GetIntRandomRange(1, kLast);
        const int column = TextDataCreator::GetIntRandomRange(1, kLast);
        for (int step = 0; step < kSide * kSide; ++step) {
            // Counts down the columns: with a side of 7, column 2 and row 3 give 17, which turns
            // back into column 17 / 7 = 2, row 17 % 7 = 3 and square 23. The remainder on the
            // column takes the search round the end, so no square is missed or tried twice.
            const int place = column * kSide + row + step;
            const int square = place / kSide % kSide + place % kSide * kSide;
            if (!IsOpenWordSlideCell(square, packid) || TileIn(SlotOf(square)) != 0) continue;
            Solve(square, packid);
            break;
        }
    }
    ClearSelection();
    Redraw();
}

namespace Titles {

void ReplayForWordSlide(Packs packid) {
    for (int slot : kSlots) ZeroWordslideGeneralSolvedLettersStatus(Section(), slot, 0, packid);
}

bool BinForWordSlide(Packs packid) {
    WorkOutSolution(packid);
    for (int slot : kSlots) {
        if (HoldsWrongLetter(slot)) {
            SetWordslideGeneralSolvedorWrongStatus(Section(), slot, WordSlideMarkWrong, packid);
        } else if (!TextDataCreator::WordSlideGeneralIsAnswerWrong(Section(), slot)) {
            // The check also closes the cells that are right, so a later tap cannot empty them.
            SetWordslideGeneralSolvedorWrongStatus(Section(), slot, WordSlideMarkRight, packid);
        }
    }
    SaveCurrentPuzzle();
    return std::ranges::any_of(kSlots, HoldsWrongLetter);
}

bool RevealALetterForWordSlide(Packs packid) {
    const int square = grid.starthighlightedLetter;
    if (!Grid::IsOpenWordSlideCell(square, packid)) return false;
    Solve(square, packid);
    ClearSelection();
    Redraw();
    return true;
}

}  // namespace Titles
