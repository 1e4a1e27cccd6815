/*
 * Tells the shape of the active pack's puzzle window and which of the pack's letters lie under it.
 * The pack picks a constant Geometry, and CellOf combines it with the section's place on the map
 * to turn a square into a cell. playState holds the section twice, as a position in gridX and
 * gridY and as a number in validGrids[0]. MoveToSection sets both, while updateValidGrids derives
 * the number from the position, so code that moves the position itself must call it before relying
 * on the number.
 */
#include "play/squares/geometry.h"

#include <algorithm>

#include "data/store/sizes.h"
#include "play/grid.h"
#include "play/titles.h"
#include "progress/solved_cells.h"

namespace Grid {
namespace {

using namespace TextDataCreator;

constexpr Geometry Mapped(PackFamily family, int columns, int rows, int rowWidth, int poolSize = 12) {
    const PackFamilyInfo& info = FamilyInfo(family);
    return {columns, rows, rowWidth, info.mapColumns, info.puzzlesPerPack, poolSize};
}

// In the order of PackFamily. The last row serves when no pack is active, or one with a board of its own.
constexpr Geometry kFamilies[] = {
    Mapped(PackFamily::Raruriz, 11, 11, giantGridWidth),
    Mapped(PackFamily::DailyDiamond, 11, 11, diamondGridWidth),
    Mapped(PackFamily::Tower, 13, 13, towerGridWidth),
    Mapped(PackFamily::Codewords, 11, 11, codewordGridWidth),
    Mapped(PackFamily::WordSlide, 8, 8, 0),
    Mapped(PackFamily::Quotefalls, 15, 10, 0),
    Mapped(PackFamily::Cryptic, 13, 13, crypticGridWidth, 14),
    Mapped(PackFamily::SevenWords, 11, 11, 0),
    Mapped(PackFamily::Cryptograms, 15, 10, 0),
    {.columns = 11, .rows = 11, .rowWidth = giantGridWidth, .mapColumns = 19},
};
constexpr Geometry kThemedDaily{
    .columns = 13, .rows = 13, .rowWidth = dtcGridWidth, .mapColumns = 50, .poolSize = 14};
// With no rowWidth, CellOf returns the square itself: the word's letters are cells 0, 1, 2 and so
// on.
constexpr Geometry kFactOfTheDay{.columns = 11, .rows = 11, .mapColumns = 19};
constexpr Geometry kMissingLetters{.columns = 13, .rows = 13, .mapColumns = 19, .poolSize = 14};

// A replay keeps its own state of each square of the window.
constexpr bool FitsTheWindow(const Geometry& shape) {
    return shape.squareCount() <= kMaxSquares;
}
// Stops the build when a new or enlarged shape has more squares than the window can hold.
static_assert(std::ranges::all_of(kFamilies, FitsTheWindow) && FitsTheWindow(kThemedDaily) &&
              FitsTheWindow(kFactOfTheDay) && FitsTheWindow(kMissingLetters));

// The themed daily has no map: only its number says where it lies.
int SectionAtPosition() {
    if (packState.puzzleplaying == Packs::DTC) return playState.validGrids[0];
    const int column = engine::ToInt(playState.gridX) / GRIDTILESIZE;
    const int row = engine::ToInt(playState.gridY) / GRIDTILESIZE;
    // On a map 19 columns wide, gridX 22 and gridY 11 are column 2, row 1, and so section 21.
    return column + row * ActiveGeometry().mapColumns;
}

}  // namespace

// The three single packs are matched before the family table is consulted. The result refers to a
// constant for the pack active now, so fetch it again after a pack change.
const Geometry& ActiveGeometry() {
    switch (packState.puzzleplaying) {
        case Packs::DTC: return kThemedDaily;
        case Packs::FOTD: return kFactOfTheDay;
        case Packs::MISSINGLETTERS: return kMissingLetters;
        default: return kFamilies[static_cast<int>(ActiveFamily())];
    }
}

bool IsOneWordPuzzle() {
    return packState.puzzleplaying == Packs::FOTD || packState.puzzleplaying == Packs::MISSINGLETTERS;
}

bool HasOwnBoard() {
    return packState.puzzleplaying == Packs::CROSSWORDCLIMBER || packState.puzzleplaying == Packs::JIGSAW;
}

bool IsOutsideSections() {
    return IsOneWordPuzzle() || HasOwnBoard() || packState.puzzleplaying == Packs::OLDDAILYDIAMOND;
}

int CellOf(int square) {
    const Geometry& shape = ActiveGeometry();
    if (shape.rowWidth == 0) return square;
    const int section = SectionAtPosition();
    // The division and remainder must come before the multiplication. For section 21 on a
    // 19-column map of 11 by 11 sections, square 25 is column 2 * 11 + 3 = 25 and row 1 * 11 + 2 =
    // 13 of the pack's letters.
    const int column = section % shape.mapColumns * shape.columns + shape.ColumnOf(square);
    const int row = section / shape.mapColumns * shape.rows + shape.RowOf(square);
    return row * shape.rowWidth + column;
}

bool IsSquareSolved(int square) {
    return PlayerProgress::GetSolvedGridStatus(CellOf(square)) != 0;
}

void MoveToSection(int section) {
    const int mapColumns = ActiveGeometry().mapColumns;
    // Called while playState still holds the section being left; updateValidGrids calls it again
    // for the new one.
    ShowCurrentMapIcon();
    playState.validGrids[0] = section;
    playState.gridX = static_cast<float>(section % mapColumns * GRIDTILESIZE);
    playState.gridY = static_cast<float>(section / mapColumns * GRIDTILESIZE);
    updateValidGrids();
}

void updateValidGrids() {
    if (packState.puzzleplaying == Packs::DTC) return;
    ShowCurrentMapIcon();
    playState.validGrids[0] = SectionAtPosition();
    if (AnyQuotefalls()) Titles::SetUpQuoteFallAuthor(playState.validGrids[0], packState.puzzleplaying);
}

}  // namespace Grid
