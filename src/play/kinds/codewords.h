// Codewords: every square carries one of 26 numbers, and a key gives its letter to the selected number. A
// letter belongs to one number at a time, and a locked one cannot be changed or taken.
#pragma once

#include "data/packs.h"

namespace Grid {

// The number, from 0, of a square that is not a block.
int CodeOfSquare(int square);
// Marks every square that shares the number at that column and row, and brings on the keyboard.
void FindAllCodeWordSquares(int xpos, int ypos, Packs packid);
// Every vowel.
void CodeWordsQuickStart(Packs packid);

}  // namespace Grid

namespace Titles {

// A `preferred` of 1 locks the letter. 0 when the key was refused.
int CodewordsAnswerTilePressed(int tilenum, int preferred, Packs packid);
// Redraws the squares and greys the keys that are in use.
void UpDateCodewordGeneralLettersOnGridFromSolvedStatus(int pnum, Packs packid);
bool AnyCodeMarkedWrong(Packs packid);
bool IsCodeSolved(int code, Packs packid);

void ReplayForCodewords(Packs packid);
// The hints' work; hints.h charges. They answer whether a letter was wrong, and whether one was placed.
bool BinForCodewords(Packs packid);
bool RevealALetterForCodewords(Packs packid);

}  // namespace Titles
