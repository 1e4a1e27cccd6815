// Found words: their counts, statistics and rewards.
#pragma once

#include <string>

#include "data/packs.h"

namespace PlayerProgress {

inline int NumberOfWordsFound = 0;
inline int HowMany3LetterWords = 0;
inline int HowMany11LetterWords = 0;
inline int HowManyWordsStartA = 0;
inline int HowManyWordsEndE = 0;
inline std::string LastWordFound;
inline bool LastWordFoundIsHoriz = false;

inline int RewardForFindingWord = 0;
inline int RewardForTrophyWord = 0;

// Keeps the statistics of a found word, pays for a trophy word and tells the quests.
void SetStatsForAFoundWord(const std::string& word, bool across);
// After a found word: recounts, pays its coins and updates the current puzzle's status.
void IncreaseNumberOfWordsFound();

// Counted from a puzzle of the active pack: its words, and those with every letter solved.
int CalculateNumWordsInPuzzleFromPnum(int pnum);
int CalculateNumWordsFoundFromPnum(int pnum);
// The kept count of a puzzle of any pack; 0 for a family without words.
int WordsFoundIn(Packs pack, int pnum);

// Rebuilds the per-puzzle counts, which are not saved.
void recalculatenumwordsfoundperpuzzle();
int sumofnumwordsfoundperpuzzle();
bool allStandardWordsFound();
bool seeIfWholePuzzleFinished();

}  // namespace PlayerProgress
