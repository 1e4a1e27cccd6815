// The stored form of one puzzle's squares or letters.
//
// A crossword takes one bit a square, row by row; codewords, quotefalls and word slides one byte an entry;
// seven words two bits a word and then the tile mask. The integers go under the pack's grid name, a letter
// from A and the puzzle number. A cryptogram is one string of 75 characters, a space for an empty place.
#pragma once

#include <string>
#include <vector>

#include "progress/pack_record.h"

namespace PlayerProgress {

void SavePuzzleGrid(const PackRecord& record, int pnum);
// Expects the pack freshly reset: a puzzle without keys is left alone. A retired pack is completed instead.
void LoadPackGrids(const PackRecord& record);

bool HasStoredGrid(const PackRecord& record, int pnum);
std::vector<std::string> GridKeysOf(const PackRecord& record, int pnum);

// Today's old daily diamond, fact of the day and missing letters.
void SaveDailyPuzzles();
void LoadDailyPuzzles();

}  // namespace PlayerProgress
