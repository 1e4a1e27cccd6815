// Cryptograms: a quotation in 5 rows of 15 squares with a number in place of each letter. One puzzle is
// prepared at a time, and the queries read that one.
#pragma once

#include <string>

#include "data/packs.h"

namespace TextDataCreator {

// A pack of another family, or a puzzle that it lacks, leaves the prepared one as it is.
void SetUpDataForACryptogramsPuzzle(Packs pack, int puzzle);

// Upper case is given, lower case is hidden, '*' is a blank.
char GetLetterInQuoteForCryptogramGeneral(int square);
// The letter is 0 to 25.
int GetNumberForLetterCryptogramGeneral(int letter);
// The number of letters, given or hidden.
int GetSizeOfCryptogramsGeneralPuzzle();
// The longest row, and at least 12.
int GetCryptoGramPuzzleCappedMaxLineLength();

const std::string& GetCryptogramAuthor();
const std::string& GetCryptogramQuote();
const std::string& GetCryptogramReveal();

// Records the given letters in player progress as solved.
void CryptogramsGeneralSetupClueLetters(int puzzle, Packs pack);

}  // namespace TextDataCreator
