// Whether a puzzle is not started, started or complete. Statuses are derived from the solved squares and
// letter states, and are rebuilt by every load.
#pragma once

#include "data/packs.h"
#include "progress/puzzle_tables.h"

namespace PlayerProgress {

// The map position of the section where the giant crossword starts.
inline constexpr int firstpuzzleX = 9;
inline constexpr int firstpuzzleY = 8;
inline constexpr int FirstSection = firstpuzzleX + firstpuzzleY * 19;

// The puzzle last found complete; -1 for none.
inline int LastThemedPuzzleCompleted = 0;
// The cache of GetNumberOfSectionsCompleted; -1 while stale.
inline int numcompleted = -1;

// A negative number reads as not started. So does one past the end of a giant or tower pack; in the other
// packs that reads puzzle 0.
int StatusOf(Packs pack, int pnum);
// Of the active pack. The daily single puzzles ignore the number.
int GetStatusOfThisPuzzle(int pnum);
// By index over all the giant packs, so 0-360 are the first pack's sections.
int GetStatusOfThisBrimvastPuzzle(int pnum);
bool IsCurrentPuzzleComplete();
bool HasPlayerBeatenFirstPuzzle();
// True until the first section and its four neighbours are all complete.
bool SeeIfOnlyInitialPuzzlesOpen();

// Recomputes the puzzle at this map column and row of the active pack; for the daily themed crossword, the
// current puzzle. A crossword that is being replayed keeps its status. A cryptogram must be prepared.
void UpdateStatusOfThisPuzzle(int gx, int gy);
// The same for the position held in playState.
void UpdateStatusOfCurrentPuzzle();
// The same in any pack of a family, replay or not.
void UpdateStatusIn(Packs pack, int gx, int gy);
// Recomputes every puzzle of the active pack. It prepares each cryptogram in turn.
void UpdateStatusOfActivePack();
// Recomputes every puzzle of every pack.
void SetupMiniPuzzleStatus();

// Over all packs.
int GetNumberOfSectionsCompleted();
int GetTotalNumberOfPuzzles();

// The lowest chapter with an unfinished puzzle; 1 when there is none.
int GetTowerChapterOn(Packs pack);
int WorkOutMaxHeightInThisChapter(int chapter);
int GetTowerMaxHeightInThisChapter(int chapter, Packs pack);

inline void zerostaticnumcompleted() {
    numcompleted = -1;
}

}  // namespace PlayerProgress
