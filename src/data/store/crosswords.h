// The clues and word counts of the active pack.
#pragma once

#include <string>

namespace TextDataCreator {

// The clue without its number, or "ERROR" when the puzzle has none of that number. A cryptic clue comes in
// the wording that the player has chosen.
std::string getAcrossClueFromClueNumber(int puzzle, int number);
std::string getDownClueFromClueNumber(int puzzle, int number);

int getNumWords(int puzzle);
// Over every crossword and seven-words pack, and the themed dailies up to today. Counted once per run.
int getWholeNumberOfWords();

// A crossword's first across clue with its number on, or a daily mode's question.
std::string getName(int puzzle);

}  // namespace TextDataCreator
