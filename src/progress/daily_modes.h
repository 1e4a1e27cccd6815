// Today's single puzzles: the old daily diamond, the fact of the day and missing letters.
//
// The front end decides when a new day has begun. Play dates are in the form of TodaysPlayDate, time
// stamps in that of GetTimeStamp; a new player's puzzle numbers are -1.
#pragma once

#include "progress/puzzle_tables.h"
#include "progress/saving.h"

namespace PlayerProgress {

inline IntTable<11 * 11> DDSolvedStatus{};
inline int DailyDiamondPuzzleStatus = 0;
inline int DailyDiamondPuzzleNumber = 0;
inline int LastDailyDiamondPlayDate = 0;
inline int DDcurrentstreak = 0;
inline int DDlongeststreak = 0;
inline int DDscompleted = 0;
inline int FreeNEWDailyDiamondAvailable = 0;

inline IntTable<11> FOTDSolvedStatus{};
inline int FOTDPuzzleStatus = 0;
inline int FactOfTheDayPuzzleNumber = 0;
inline int LastFactOfTheDayPlayDate = 0;
inline int FactOfTheDayTimeStamp = 0;
inline int FOTDcurrentstreak = 0;
inline int FOTDlongeststreak = 0;
inline int FOTDscompleted = 0;

inline IntTable<13> MissingLettersSolvedStatus{};
inline int MissingLettersPuzzleStatus = 0;
inline int MissingLettersPuzzleNumber = 0;
inline int LastMissingLettersPlayDate = 0;
inline int MissingLettersTimeStamp = 0;

// Tokens to open a locked daily themed crossword.
inline int DTCPuzzleCost = 20;

// Each also forgets the drawn daily reward, so that the next daily puzzle draws its own.
void SetLastDailyDiamondPlayDate(int date);
void SetLastFactOfTheDayPlayDate(int date);
void SetLastMissingLettersPlayDate(int date);

void zeroDailyDiamondProgress();
void zeroFactOfTheDayProgress();
// Leaves unsolved only the places that today's clue shows as '#'.
void zeroMissingLettersProgress();

// Whether a daily themed crossword is dated today. Worked out once a day.
bool IsADTCAvailableToday();

inline void SetFreeNEWDailyDiamondAvailable(int available) {
    StoreSetting(FreeNEWDailyDiamondAvailable, available);
}

}  // namespace PlayerProgress
