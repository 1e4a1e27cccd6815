// Puts puzzles into their finished state without playing them.
#pragma once

#include "data/packs.h"

namespace PlayerProgress {

// Solves, opens and completes the puzzle in memory; no save group is marked. A number off the map, or a
// tower slot that belongs to no chapter, is ignored. A cryptogram is left prepared in the puzzle store.
void CompletePuzzle(int pnum, Packs pack);

// Completes the pack's next unfinished puzzle and saves at once.
void BeatSinglePuzzle(Packs pack);

// Call on leaving a puzzle, while its pack is still active: puts a replayed letter puzzle back to complete.
void CleanUpAfterReturnToMap();

// Remember the active pack, and make it active again.
inline Packs AAstorepp = Packs::NONE;
void Savestatusvals();
void RestoreStatusVals();

}  // namespace PlayerProgress
