// The squares of the active pack. A square is row * width + column of the pack's own grid; a window index is
// row * side + column within the current section.
#pragma once

#include <span>

namespace TextDataCreator {

// Shape characters. Any other is a clue code: 'A' where clue 1 starts, 'B' for clue 2 and so on.
inline constexpr char blockSquare = '*';
inline constexpr char openSquare = '-';

constexpr int ClueNumberOfCode(int code) {
    return code - 'A' + 1;
}

// The answer letter, or '*' for a block. 'A' outside the pack and in modes that have no grid.
char getLetter(int num);
// All of getLetter at once for a crossword pack, for loops over many squares.
std::span<const char> ActiveLetters();
// '-' outside the pack and in modes that have no grid; always 'Q' in a word slide.
char getGridShapeCharacter(int num);

// Where the current section lies in the active pack's grid.
struct SectionWindow {
    int topLeft = 0;
    int stride = 0;
    int side = 0;

    int SquareCount() const { return side * side; }
    int Square(int windowIndex) const { return topLeft + windowIndex / side * stride + windowIndex % side; }
};
SectionWindow CurrentWindow();

// The window queries give 0 when the active pack is not a crossword.

// The shape character at a window index.
int GetCurrentClueNumber(int startpos);
// The window index at which the clue with that code starts, or -1.
int GetStartXYPosForClueNumber(int cluenum);
// The code of the section's highest clue.
int GetLastClueInPuzzle();

}  // namespace TextDataCreator
