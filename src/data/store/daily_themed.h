// The daily themed crossword: one dated puzzle a day, whose themed words light up once solved.
#pragma once

#include <string>

namespace TextDataCreator {

// The first puzzle with that date (the year in full), or -1.
int GETDTCPuzzleForThisDate(int day, int month, int year);
// Today's puzzle + 1, or 0 when today has none.
int HowManyDTCPuzzlesUptoAndIncludingThisDate();

std::string GetDTCTitleString(int index);
std::string GetDTCBlurbString(int index);

// False unless the daily themed crossword is active.
bool getDTCAcrossClueIsThemedFromClueNumber(int puzzle, int number);
bool getDTCDownClueIsThemedFromClueNumber(int puzzle, int number);

// Works out which squares of the current puzzle lie in a completely solved themed word.
void DTCsetupcharinthemedwordflags();
// As last worked out.
bool DTCIsThisLetterInThemedWord(int windowIndex);

}  // namespace TextDataCreator
