// Today's fact of the day and missing-letters puzzle, chosen by the player's puzzle numbers. When a number
// names no puzzle, the texts are empty, the letters 'A' and the length -1.
#pragma once

#include <string>

namespace TextDataCreator {

std::string getFOTDQuestion();
std::string getFOTDAnswer();
int getFOTDAnswerLen();
// Empty unless the fact of the day is active and has an explanation.
std::string getFOTDExplanation();
// The question with the answer written into its blank.
std::string getFOTDFullFact();

std::string getMissingLettersQuestion();
std::string getMissingLettersAnswer();
int getMissingLettersAnswerLen();
// A character of the word as it is shown, with its gaps.
char getMissingLettersClueLetterAtPlace(int place);

}  // namespace TextDataCreator
