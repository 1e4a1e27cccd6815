// The selected word of a crossword, and moving from clue to clue. The letter kinds keep their one selected
// square in the same fields.
#pragma once

#include <array>
#include <vector>

#include "play/squares/geometry.h"

namespace Grid {

// A place of answergiven that holds no letter.
inline constexpr char kEmptyPlace = '*';

struct Selection {
    // The word's first and last square.
    int starthighlightedLetter = kNoSquare;
    int endhighlightedLetter = kNoSquare;
    bool horizontalhighlight = true;
    // Selecting this square again turns the direction. It outlives the selection.
    int lastinitialhighlightedLetter = kNoSquare;
    // Where the next and the previous clue are counted from.
    int oldstarthighlightedLetter = kNoSquare;

    // How many of the word's squares are unsolved.
    int answerlength = 0;
    // One place for each square of the word.
    std::array<char, kMaxWordLength> answergiven{};
    std::array<bool, kMaxWordLength> answerlocked{};
    // The next place to fill, and its square.
    int answerprogress = 0;
    int firstletterintanswerword = 0;
    bool justFoundWord = false;
};

// The selected word's squares in order; empty when there is none.
std::vector<int> SelectedSquares();
// The square's place in the selected word, or -1.
int PlaceInSelectedWord(int square);
// Sets both ends of the selection; kNoSquare for none.
void SelectOneSquare(int square);

// Selects at the touch, given in grid coordinates, or silently at the forced column and row unless one is -1.
void AttemptToStartAnswering(float pos_x, float pos_y, float xStep, float yStep, int forcedinxpos,
                             int forcedinypos);
// The forced form.
void SelectAt(int column, int row);
void FindHorizontalLimits(int xpos, int ypos);
void FindVerticalLimits(int xpos, int ypos);
// Clears the selection and takes the tiles away.
void SetGridFullView();

// These go to a clue that still has an empty square. They do nothing outside the crosswords.
void highlightfirstemptyclue();
void highlightnextclue();
void highlightpreviousclue();

// Asks for the selected squares' colours; called in every frame.
void HighlightTouchedWordInGrid();

// Takes back the letter at place `apos`, in that column and row. Answers the tile that got it, or -1.
int ReturnALetterToThePool(int xpos, int ypos, int apos, char ch);

}  // namespace Grid
