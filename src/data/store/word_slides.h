// Word slides: the letters on the border of an 8 x 8 board slide into its inner 6 x 6 squares.
// A square is puzzle * 64 + row * 8 + column; beyond the pack its letter is 'A'.
#pragma once

#include "data/packs.h"

namespace TextDataCreator {

// The solved board's letter in the file's case, or '*' for none.
char getwordslideGeneralrawLetter(int num, Packs pack);
// What the unsolved board shows: a border letter in upper case, a space to be filled, or '*'.
char getWordSlideGeneralClueLetter(int num, Packs pack);
// The number of border letters of a puzzle of the active pack.
int GetSizeOfWordSlideGeneralPuzzle(int puzzle);

// Solves the puzzle and gives the border square (0 to 63) whose letter belongs at inner column x and row y.
int WordSlideGeneralFindSolvedLetterForACell(int puzzle, int x, int y, Packs pack);
// Compares the player's inner square (0 to 35) with the solution last worked out.
bool WordSlideGeneralIsAnswerWrong(int puzzle, int place);

}  // namespace TextDataCreator
