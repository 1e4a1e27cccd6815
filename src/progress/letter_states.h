// The letters placed in codewords, cryptograms, quotefalls, word slides and seven-words puzzles.
//
// Each operation takes the puzzle number first and the pack last. Out of range it gives 0 or does nothing.
// Only the setters that say so save the puzzle; after the others the caller does.
#pragma once

#include "data/packs.h"

namespace PlayerProgress {

// A codeword entry is its letter (1-26, 0 for none) plus marks. A quotefall cell has its marks apart.
inline constexpr int CodewordLetterBits = 0x1F;
inline constexpr int MarkWrong = 0x40;
inline constexpr int MarkLocked = 0x80;
// A word slide's marks are the other way round.
inline constexpr int WordSlideMarkRight = 0x40;
inline constexpr int WordSlideMarkWrong = 0x80;
// The entry of a quotefall cell that takes no letter.
inline constexpr int QuotefallNoLetter = 128;
inline constexpr int QuotefallLetterBits = 0x7F;
inline constexpr int SevenWordsHinted = 1;
inline constexpr int SevenWordsSolved = 3;

// Letters placed so far in a codeword, cryptogram, quotefall or word slide; 0 for other packs.
int LettersAssigned(int puzzlenum, Packs pack);

// A number is a code number 0-25. The getter gives the letter alone; the setter stores the marks too.
int GetCodewordsGeneralSolvedLettersStatus(int puzzlenum, int number, Packs pack);
void SetCodewordsGeneralSolvedLettersStatus(int puzzlenum, int number, int entry, Packs pack);
bool GetCodewordsGeneralSolvedLettersWrongStatus(int puzzlenum, int number, Packs pack);
bool GetCodewordsGeneralSolvedLettersLockedStatus(int puzzlenum, int number, Packs pack);
int GetCodewordsGeneralLettersAssigned(int puzzlenum, Packs pack);
// Here a letter counts from 0 for A.
bool IsThisCodewordGeneralLetterLocked(int puzzlenum, int letter, Packs pack);
bool HasCodewordGeneralLetterBeenUsed(int puzzlenum, int letter, Packs pack);
void ClearCodewordGeneralLetterUsed(int puzzlenum, int letter, Packs pack);

// A place holds a character: upper case is given or locked, lower case a guess, 0 empty.
int GetCryptogramsGeneralSolvedLettersStatus(int puzzlenum, int place, Packs pack);
// Also clears the place's wrong mark.
void SetCryptogramsGeneralSolvedLettersStatus(int puzzlenum, int place, int character, Packs pack);
bool GetCryptogramsGeneralSolvedLettersLockedStatus(int puzzlenum, int place, Packs pack);
int GetCryptogramsGeneralLettersAssigned(int puzzlenum, Packs pack);
// Leaves only the given letters of the prepared cryptogram.
void ZeroCryptogramsSolvedLettersStatus(int puzzlenum, Packs pack);

// A cell is column + row x 15. The getter gives its letter, and 0 for a cell that takes none.
int GetQuotefallsGeneralSolvedLettersStatus(int puzzlenum, int cell, Packs pack);
// Saves the puzzle.
void QuotefallGeneralSetSolvedLettersStatus(int puzzlenum, int column, int row, int letter, Packs pack);
// Stores the value and clears the cell's marks.
void ZeroQuotefallsGeneralSolvedLettersStatus(int puzzlenum, int cell, int value, Packs pack);
void SetQuotefallsGeneralSolvedLettersLockedStatus(int puzzlenum, int cell, int marks, Packs pack);
bool GetQuotefallsGeneralSolvedLettersLockedStatus(int puzzlenum, int cell, Packs pack);
bool GetQuotefallsGeneralSolvedLettersErrorStatus(int puzzlenum, int cell, Packs pack);
int GetQuotefallsGeneralLettersAssigned(int puzzlenum, Packs pack);
// Empties every puzzle of the pack.
void InitialiseQuoteFalls(Packs pack);

// A slot is column + row x 6 and holds a tile, the border square 1-63 that slid in, or 0. Saves the puzzle.
void WordslideGeneralSetSolvedLettersStatus(int puzzlenum, int column, int row, int tile, Packs pack);
void WordSlideGeneralRemoveThisFromAnswer(int puzzlenum, int tile, Packs pack);
// Stores the value and clears the slot's marks.
void ZeroWordslideGeneralSolvedLettersStatus(int puzzlenum, int slot, int value, Packs pack);
// Two names for setting the same marks.
void SetWordslideGeneralSolvedLettersLockedStatus(int puzzlenum, int slot, int marks, Packs pack);
void SetWordslideGeneralSolvedorWrongStatus(int puzzlenum, int slot, int marks, Packs pack);
int GetWordslideGeneralSolvedorWrongStatus(int puzzlenum, int slot, Packs pack);
int GetWordSlideGeneralLettersAssigned(int puzzlenum, Packs pack);

// A word's state is 0-3. Saves the puzzle.
void SevenWordsGeneralSetSolverLetterStatus(int puzzlenum, int word, int state, Packs pack);
// Hints every word, shows the grid and saves the puzzle.
void SetSevenWordsQuickstartLetters(int puzzlenum, Packs pack);
// Also puts every tile back in play.
void ZeroSevenWordsSolvedLettersStatus(int puzzlenum, Packs pack);

}  // namespace PlayerProgress
