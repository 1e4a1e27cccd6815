// Beaten packs, for a pack of any family.
//
// Once a pack's completion has been shown, its locks and grids are no longer saved: a load completes every
// puzzle of it instead.
#pragma once

#include "data/packs.h"

namespace PlayerProgress {

// Completed puzzles of one pack or of the daily themed crossword; 0 for anything else.
int SectionsCompletedIn(Packs pack);
// The completed puzzles that beat the pack: 361 for a giant pack, 100 for the others, towers included.
int PuzzlesToBeat(Packs pack);
// Never true for the daily themed crossword or a single mode.
bool IsPackBeaten(Packs pack);

bool IsCompleteAnimShown(Packs pack);
void SetCompleteAnimShown(Packs pack);
void ZeroPackCompleteAnims();

// Whether the pack that follows this one in its family is on the strip. Both are true for NONE.
bool IsNextPackVisible(Packs previous);
// Also true while the medal animation of the previous pack is playing.
bool WillNextPackBeVisibleAfterAnim(Packs previous);

}  // namespace PlayerProgress
