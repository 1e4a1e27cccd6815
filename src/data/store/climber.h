// The crossword climber's clues. Clue numbers count from the first clue of the active event.
#pragma once

#include <string>

namespace TextDataCreator {

// The clue's place in the climber file.
int adjustCCcluenum(int clue);

// The answer's first square on the board; the column counts from 0.
int GetCrosswordClimberClueX(int clue);
int GetCrosswordClimberClueY(int clue);
std::string GetCrosswordClimberAnswer(int clue);
int GetCrosswordClimberAnswerLength(int clue);
std::string GetCrosswordClimberClue(int clue);
int GetCrosswordClimberNumberOfClues();

}  // namespace TextDataCreator
