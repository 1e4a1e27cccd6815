// Codewords: every letter stands for a number from 0 to 25, and three letters are given.
#pragma once

#include "data/packs.h"

namespace TextDataCreator {

char CodewordsGeneralGetLetterAtNumber(int puzzle, int number, Packs pack);
// Records the three given letters in player progress as solved and locked.
void CodewordsGeneralSetupClueLetters(int puzzle, Packs pack);

}  // namespace TextDataCreator
