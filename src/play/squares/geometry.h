// The shape of each kind of puzzle, and where the current section lies in its pack.
//
// A *square* is an index into the window on screen, row by row from the top left. A *cell* is an index into
// the pack's letters, as getLetter and GetSolvedGridStatus take it.
#pragma once

#include "data/store/sizes.h"

namespace Grid {

// playState's gridX and gridY count this many to a section, whatever the section's size.
inline constexpr int GRIDTILESIZE = 11;
inline constexpr int kMaxSquares = TextDataCreator::maxSectionSquares;
inline constexpr int kMaxWordLength = 13;
inline constexpr int kNoSquare = -1;
inline constexpr int kNoSection = -1;
// The letter of a block, or of a square outside the puzzle.
inline constexpr char kBlock = '*';

struct Geometry {
    // The window, in squares.
    int columns = 0;
    int rows = 0;
    // Cells in a row of the pack's letters. 0 where the cells are simply numbered through.
    int rowWidth = 0;
    int mapColumns = 0;
    int sections = 0;
    // Answer tiles offered for a word.
    int poolSize = 12;

    constexpr int squareCount() const { return columns * rows; }
    int ColumnOf(int square) const { return square % columns; }
    int RowOf(int square) const { return square / columns; }
};

// Of the active pack.
const Geometry& ActiveGeometry();

// The fact of the day and missing letters: one word, in the window's first squares.
bool IsOneWordPuzzle();
// The climber and the jigsaw, which draw boards of their own.
bool HasOwnBoard();
// The three above and the old daily diamond: there is nothing to open, and no map to go back to.
bool IsOutsideSections();

// For the crosswords, codewords and one-word puzzles.
int CellOf(int square);
bool IsSquareSolved(int square);

// Makes that section of the active pack's map the current one, position and number.
void MoveToSection(int section);
// Works the section's number out from its position.
void updateValidGrids();

}  // namespace Grid
