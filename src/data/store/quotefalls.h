// Quotefalls: a quotation in 5 rows of 15 squares, with each column's letters jumbled above it.
#pragma once

#include <string>

#include "data/packs.h"

namespace TextDataCreator {

// "ERROR" when there is none.
std::string GetQuoteFallAuthorGeneral(int puzzle, Packs pack);
// The jumbled letter at puzzle * 75 + square, or '*' for none; 'A' beyond the pack.
char getQuotefallGeneralClueLetter(int square, Packs pack);
// The quotation's character at square 0 to 74; '*' is a blank.
char QuotefallsGeneralGetLetterAtNumber(int puzzle, int number, Packs pack);
// The number of letters to place.
int GetSizeOfQuoteFallsGeneralPuzzle(int puzzle, Packs pack);
// A quotation of the active pack as one line in sentence case.
std::string GetQuoteFallsQuote(int puzzle);

}  // namespace TextDataCreator
