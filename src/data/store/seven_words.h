// Seven words: seven answers that between them use each of twenty letter tiles once.
#pragma once

#include <string>

#include "data/packs.h"

namespace TextDataCreator {

// How much of an answer to show; the hidden letters become '-'.
enum AnswerPattern : int {
    PatternHidden = 0,
    PatternFirstLetter = 1,
    PatternEveryOtherLetter = 2,
    PatternWhole = 3
};

// The clue followed by the answer's length in brackets.
std::string GetSevenWordsGeneralClue(int puzzle, int word, Packs pack);
// The type is an AnswerPattern; any other value gives the whole answer.
std::string GetSevenWordsGeneralAnswer(int puzzle, int word, int type, Packs pack);

// Prepares the tiles that GetSevenWordsTile gives.
void MakeSevenWordGeneralTiles(int puzzle, Packs pack);
std::string GetSevenWordsTile(int tile);

// Prepares the tiles and shares them out among the answers: 20 when that uses every tile once, else -1.
int DoesThisSevenWordsGeneralPuzzleHaveMultipleSolutionsForAnyWords(int puzzle, Packs pack);
// The tile at place 0 to 5 of that answer as last shared out, or -1 past its end.
int SevenWordsGetTileUsedForWord(int word, int place);

}  // namespace TextDataCreator
